#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Asks for an interstitial once the player's ship has lain idle for a while.
class ShowInterstitialOnIdleState : public engine::Component {
public:
    // Designer data
    float delay = 5;
    bool isUnscaledTimer = false;
    bool isShowAdInEditor = false;

    /// A zone is trading with the ship or taking a payment; a countdown that ends meanwhile asks for nothing.
    bool IsDoingSomething = false;

    void StartTimer();
    void StopTimer() { timer.Cancel(); }
    void SetIsDoingSomething(bool isDoingSomething) { IsDoingSomething = isDoingSomething; }

private:
    void Started() override;
    void OnMapEnable(bool isEnable);
    engine::Routine CountDown();

    engine::RoutineHandle timer;
};

}  // namespace game
