#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// Shows and hides its object with an animation. The object stays active until a hide has ended.
class EnableObjectTween : public engine::Component {
public:
    // Designer data
    float _duration = 0;
    engine::Ease _easingTypeOnEnable = engine::Ease::Unset;
    engine::Ease _easingTypeOnDisable = engine::Ease::Unset;

    engine::Event<> OnStarted;
    engine::Event<> OnCompleted;

    bool IsPlaying() const { return _curTween.IsPlaying(); }

protected:
    /// Makes an animation the current show or hide.
    void Keep(bool shows, engine::Tween animation);

    engine::Tween _curTween;
};

/// Grows its object out of nothing and shrinks it away. Only a change of state animates, so either may be asked for
/// on every frame.
class EnableObjectByScaleTween : public EnableObjectTween {
public:
    // Designer data
    engine::Vec3 _targetScale{1};

    bool IsObjectEnabled() const { return _enabled; }

    void EnableObject();
    void DisableObject();
    void SetShown(bool isShown) { isShown ? EnableObject() : DisableObject(); }

private:
    void Created() override { _enabled = Object().IsActiveSelf(); }
    void Animate(bool shows);

    bool _enabled = false;
};

/// Moves its object in and out.
class EnableObjectByMovingTween : public EnableObjectTween {
public:
    // Designer data
    bool _overridePositionAtStart = true;
    engine::Vec3 _startPosition{0};
    engine::Vec3 _endPosition{0};
    bool _playOnEnable = false;

    void Move(bool straight);

private:
    void Created() override;
    void Enabled() override;
};

}  // namespace game
