#pragma once

#include "presentation/tweens/TweenBase.h"

namespace game {

/// Scales its object between two sizes.
class ChangeScaleTween : public GuardedTween {
public:
    // Designer data
    /// Snaps to the scale that each run starts from, and to `_startScale` when created.
    bool _overrideCurrentScale = false;
    engine::Vec3 _startScale{0};
    bool _setCurrentAsTarget = false;
    engine::Vec3 _targetScale{0};
    bool _executeOnEnable = false;

private:
    void Created() override;
    void Enabled() override;
    engine::Tween Animate(bool straight) override;
};

/// Scales its object towards a size again and again, whatever the direction asked for.
class ScaleLoopTween : public GuardedTween {
public:
    // Designer data
    engine::Vec3 _targetScale{0};
    engine::LoopType _loopType = engine::LoopType::Restart;
    int _loopCount = engine::Tween::ENDLESS;
    bool _executeOnEnable = false;

private:
    void Enabled() override;
    engine::Tween Animate(bool) override;
};

/// Punches its object's scale out and back.
class PushScaleTween : public GuardedTween {
public:
    // Designer data
    engine::Vec3 _scaleChange{0};
    int _bounceCount = 1;
    float _elasticity = 0;
    bool _playOnEnable = false;

private:
    void Enabled() override;
    engine::Tween Animate(bool) override;
};

}  // namespace game
