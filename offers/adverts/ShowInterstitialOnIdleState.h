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

    /// Some zone is trading with the ship or taking a payment; a countdown that ends meanwhile asks for nothing.
    bool IsDoingSomething() const;
    /// Each zone marks its own business with the ship, so the ship stays busy until the last has done.
    void SetBusy(const engine::Component& zone, bool isBusy);

    void StartTimer();
    void StopTimer() { timer.Cancel(); }
    /// Marks the ship busy as a zone would, until cleared here.
    void SetIsDoingSomething(bool isDoingSomething) { SetBusy(*this, isDoingSomething); }

private:
    void Started() override;
    void OnMapEnable(bool isEnable);
    engine::Routine CountDown();

    engine::RoutineHandle timer;
    /// A zone that is gone has no business left.
    std::vector<engine::Ref<const engine::Component>> _busyZones;
};

}  // namespace game
