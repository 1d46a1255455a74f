#pragma once

#include <vector>

#include "engine/scene/Singleton.h"

namespace engine {
class Animation;
}

namespace game {

class ChangePositionToTransformTween;

/// The burst of coins on the screen. Each coin flies to the counter and credits an equal share of the reward there;
/// the remainder of the division is not paid. A burst that is cut short credits what it still owes at once.
class CoinsAnimation : public engine::Component {
public:
    static inline engine::Singleton<CoinsAnimation> Instance;

    // Designer data
    /// Each is on a coin's image, and has AddMoney bound to its arrival.
    std::vector<engine::Ref<ChangePositionToTransformTween>> coins;
    /// Before each coin of a burst that uses it.
    float delay = 0;

    /// With `playAnimation`, the coins first fan out in the intro, whose end calls EndAnim.
    void PlayAnimFromWorld(engine::Vec3 worldStartPosition, int amount, bool playAnimation, bool withDelay);
    /// With `onRealTime`, the coins fly and pause between them also while the game's time stands still.
    void PlayAnimFromCanvas(engine::Vec3 canvasStartPosition, int amount, bool playAnimation, bool withDelay,
                            bool onRealTime = false);
    void StartAnimation(int amount, bool playAnimation);
    void EndAnim();
    void AddMoney() { PayShares(1); }
    /// Credits what a burst of that amount would, and shows nothing.
    void CreditAtOnce(int amount);

private:
    void Created() override;
    void LandFlights() override { CutShort(); }
    void Disabled() override { CutShort(); }
    engine::Routine FlyCoins();
    void CutShort();
    void PayShares(int count);
    void Credit(int amount, int shares) const;
    int Share(int amount) const;

    engine::Ref<engine::Animation> anim;
    int money = 0;
    bool useDelay = false;
    bool _isOnRealTime = false;
    int _unpaidShares = 0;
    engine::RoutineHandle _animationRoutine;
};

}  // namespace game
