#pragma once

#include "presentation/tweens/TweenBase.h"

namespace game {

/// Turns its object between two sets of Euler angles, by the shortest way. Runs do not snap.
class RotationTween : public GuardedTween {
public:
    // Designer data
    bool _overrideAtStart = false;
    engine::Vec3 _startValue{0};
    engine::Vec3 _targetValue{0};
    bool _executeOnEnable = false;

private:
    void Created() override;
    void Enabled() override;
    engine::Tween Animate(bool straight) override;
};

/// Turns its object between two sets of Euler angles again and again. For a steady spin, make each loop less than
/// half a turn and Incremental.
class RotationLoopTween : public GuardedTween {
public:
    // Designer data
    bool _overrideRotationAtStart = true;
    engine::Vec3 _startValue{0};
    engine::Vec3 _endValue{0};
    engine::LoopType _loopType = engine::LoopType::Restart;
    int _loopCount = engine::Tween::ENDLESS;
    bool _executeOnEnable = false;

private:
    void Created() override;
    void Enabled() override;
    engine::Tween Animate(bool straight) override;
};

/// Punches its object's local rotation out and back.
class PushRotationTween : public PunchTween<engine::tween::Channel::Rotation> {};

/// Shakes its object's rotation a number of times, with a rest between. Deactivation ends the chain.
class ShakeRotationTween : public GuardedTween {
public:
    // Designer data
    engine::Vec3 _strength{0};
    int _bounceCount = 1;
    int _loopCount = 1;
    float _delayBetweenLoop = 1;
    float _randomness = 1;
    bool _fadeOut = true;

private:
    engine::Tween Animate(bool) override;
    void OnCompleted() override;
    engine::Routine ShakeAgain();

    int _currLoopCount = 0;
};

/// Draws the eye: a rest and a punch of the rotation, over and over until stopped. It cannot be paused.
class ShakeRotationEffect : public TweenBase {
public:
    // Designer data
    float _delay = 0;
    engine::Vec3 _strength{0};
    int _vibrato = 0;
    float _elasticity = 0;
    bool _playOnEnable = false;

    void Execute(bool straight) override;
    void Stop() override { _tweenSequence.Rewind(); }

private:
    void Enabled() override;

    engine::Tween _tweenSequence;
};

}  // namespace game
