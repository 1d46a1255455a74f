#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// The contract of the components that animate one property of their own object. On its own it animates nothing.
class TweenBase : public engine::Component {
public:
    // Designer data
    float _duration = 0;
    engine::Ease _easeType = engine::Ease::Linear;
    bool _canBeInterrupted = true;
    /// Runs on real time, so that it goes on while the game's time stands still.
    bool _isUnscaled = false;

    engine::Event<> OnStart;
    engine::Event<> OnComplete;

    /// False from the start of each run until that run completes.
    bool IsCompleted() const { return _isCompleted; }

    /// Forward to the end value when `straight`, else backward to the start value.
    virtual void Execute(bool straight);
    /// Rewinds an animation that has not finished.
    virtual void Stop() { _curTween.Rewind(); }
    virtual void Pause() { _curTween.Pause(); }

protected:
    virtual void OnCompleted();

    void BeginRun();
    /// Makes an animation the current one, with this component's ease, and has its end complete the run.
    void Keep(engine::Tween animation);

    engine::Tween _curTween;

private:
    bool _isCompleted = false;
};

/// A tween whose run rewinds the one before it, or is refused if that one may not be interrupted.
class GuardedTween : public TweenBase {
public:
    void Execute(bool straight) override;

protected:
    /// Snaps the property if the tween is set to, and starts its animation.
    virtual engine::Tween Animate(bool straight) = 0;

    /// Of a start and an end value, the one that a run in this direction leaves from.
    template <class T>
    static T Origin(bool straight, T start, T end) {
        return straight ? start : end;
    }
    /// Of a start and an end value, the one that a run in this direction arrives at.
    template <class T>
    static T Goal(bool straight, T start, T end) {
        return straight ? end : start;
    }
};

/// Punches one channel of its object's local transform out and back.
template <engine::tween::Channel channel>
class PunchTween : public GuardedTween {
public:
    // Designer data
    engine::Vec3 _pushDelta{0};
    int _bounceCount = 1;
    float _elasticity = 1;

private:
    engine::Tween Animate(bool) override {
        return engine::tween::Punch(Object(), channel, _pushDelta, _duration, _bounceCount, _elasticity);
    }
};

}  // namespace game
