/*
 * Turns, shakes and punches an object's rotation. RotationTween and RotationLoopTween head for a
 * goal chosen by direction. ShakeRotationTween chains its shakes from the completion callback
 * through a timed coroutine, and ShakeRotationEffect holds an endless sequence in a field of its
 * own.
 */
#include "presentation/tweens/RotationTweens.h"

namespace game {

using namespace engine;

void RotationTween::Created() {
    if (_overrideAtStart) Object().SetLocalEulerAngles(_startValue);
}

void RotationTween::Enabled() {
    if (_executeOnEnable) Execute(true);
}

Tween RotationTween::Animate(bool straight) {
    return tween::LocalRotate(Object(), Euler(Goal(straight, _startValue, _targetValue)), _duration);
}

void RotationLoopTween::Created() {
    if (_overrideRotationAtStart) Object().SetLocalEulerAngles(_startValue);
}

void RotationLoopTween::Enabled() {
    if (_executeOnEnable) Execute(true);
}

Tween RotationLoopTween::Animate(bool straight) {
    // Snapping before the tween is made lets a run start from its origin, whatever angle the last
    // one left.
    if (_overrideRotationAtStart) Object().SetLocalEulerAngles(Origin(straight, _startValue, _endValue));
    return tween::LocalRotate(Object(), Euler(Goal(straight, _startValue, _endValue)), _duration)
        .SetLoops(_loopCount, _loopType);
}

Tween ShakeRotationTween::Animate(bool) {
    return tween::Shake(Object(), tween::Channel::Rotation, _duration,
                        {_strength, _bounceCount, _randomness, _fadeOut});
}

void ShakeRotationTween::OnCompleted() {
    // With a `_loopCount` of 3, the first two endings lead to a rest and another shake; the third
    // resets the count and calls the base. An endless chain skips the count and never gets there.
    if (_loopCount != Tween::ENDLESS && ++_currLoopCount >= _loopCount) {
        _currLoopCount = 0;
        TweenBase::OnCompleted();
    } else if (Object().IsActive()) {
        Run(ShakeAgain());
    }
}

Routine ShakeRotationTween::ShakeAgain() {
    // The rest follows `_isUnscaled` as well, so an unscaled chain does not wait on game time.
    co_await (_isUnscaled ? RealSeconds(_delayBetweenLoop) : Seconds(_delayBetweenLoop));
    Execute(true);
}

void ShakeRotationEffect::Execute(bool straight) {
    // The sequence is what plays here, so the guard asks it.
    if (!_canBeInterrupted && _tweenSequence.IsPlaying()) return;
    TweenBase::Execute(straight);
    const Tween rest = tween::Interval(Object(), _delay);
    const Tween punch = tween::Punch(Object(), tween::Channel::Rotation, _strength, _duration, _vibrato, _elasticity);
    // The rest comes first: with a delay of 2 and a duration of 0.5, punches start at 2, 4.5 and 7
    // seconds.
    _tweenSequence =
        Tween::Sequence(Object(), {rest, punch.SetEase(_easeType)}).SetLoops(Tween::ENDLESS).SetUnscaled(_isUnscaled);
}

void ShakeRotationEffect::Enabled() {
    if (_playOnEnable) Execute(true);
}

}  // namespace game
