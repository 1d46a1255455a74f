/*
 * Each class here supplies only the animation itself. The guarded base decides whether a run may
 * start, rewinds the last one and applies ease and clock.
 */
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void ChangeScaleTween::Created() {
    // Read before the next line changes the scale; the other way round, the target would equal
    // `_startScale`.
    if (_setCurrentAsTarget) _targetScale = Object().LocalScale();
    if (_overrideCurrentScale) Object().SetLocalScale(_startScale);
}

void ChangeScaleTween::Enabled() {
    if (_executeOnEnable) Execute(true);
}

Tween ChangeScaleTween::Animate(bool straight) {
    // A backward run from 2 to 1 snaps to 2 first.
    if (_overrideCurrentScale) Object().SetLocalScale(Origin(straight, _startScale, _targetScale));
    return tween::Scale(Object(), Goal(straight, _startScale, _targetScale), _duration);
}

void ScaleLoopTween::Enabled() {
    if (_executeOnEnable) Execute(true);
}

Tween ScaleLoopTween::Animate(bool) {
    return tween::Scale(Object(), _targetScale, _duration).SetLoops(_loopCount, _loopType);
}

void PushScaleTween::Enabled() {
    if (_playOnEnable) Execute(true);
}

Tween PushScaleTween::Animate(bool) {
    return tween::Punch(Object(), tween::Channel::Scale, _scaleChange, _duration, _bounceCount, _elasticity);
}

}  // namespace game
