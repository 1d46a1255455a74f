/*
 * Shows and hides an object by scale or by position, with Keep storing the animation and handling
 * its end. A show activates the object before its tween is made; a hide leaves that to the
 * completion callback, which deactivates it.
 */
#include "presentation/tweens/EnableObjectTweens.h"

namespace game {

using namespace engine;

void EnableObjectTween::Keep(bool shows, Tween animation) {
    _curTween = animation.SetEase(shows ? _easingTypeOnEnable : _easingTypeOnDisable).OnComplete(this, [this, shows] {
        // Deactivation comes first, so OnCompleted listeners find a hidden object already
        // inactive.
        if (!shows) Object().SetActive(false);
        OnCompleted.Raise();
    });
}

void EnableObjectByScaleTween::EnableObject() {
    if (std::exchange(_enabled, true)) return;
    Object().SetActive(true).SetLocalScale(Vec3(0));
    Animate(true);
}

void EnableObjectByScaleTween::DisableObject() {
    // The flag drops as the hide begins, not when it ends, so EnableObject can turn a hide round
    // midway.
    if (std::exchange(_enabled, false)) Animate(false);
}

void EnableObjectByScaleTween::Animate(bool shows) {
    _curTween.Rewind();
    OnStarted.Raise();
    Keep(shows, tween::Scale(Object(), shows ? _targetScale : Vec3(0), _duration));
}

void EnableObjectByMovingTween::Move(bool straight) {
    _curTween.Rewind();
    // Placed before the activation, so the object does not appear at its old position.
    if (straight && _overridePositionAtStart) Object().SetLocalPosition(_startPosition);
    if (straight) Object().SetActive(true);
    // With `_playOnEnable`, the activation has begun a move of its own, which nothing could stop later.
    _curTween.Kill();
    Keep(straight, tween::LocalMove(Object(), straight ? _endPosition : _startPosition, _duration));
    OnStarted.Raise();
}

void EnableObjectByMovingTween::Created() {
    if (_overridePositionAtStart) Object().SetLocalPosition(_startPosition);
}

void EnableObjectByMovingTween::Enabled() {
    if (_playOnEnable) Move(true);
}

}  // namespace game
