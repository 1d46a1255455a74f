/*
 * Moves an object by shakes, loops or single trips. ShakePositionTween and ChangePositionLoopTween
 * just build a tween in Animate, while the other classes have an Execute of their own that passes
 * a tween to Keep, at once or after a first leg.
 */
#include "presentation/tweens/PositionTweens.h"

namespace game {

using namespace engine;

Tween ShakePositionTween::Animate(bool) {
    return tween::Shake(Object(), tween::Channel::Position, _duration, {_strength, _bounceCount, _randomness});
}

void ChangePositionLoopTween::Enabled() {
    if (_executeOnEnable) Execute(true);
}

Tween ChangePositionLoopTween::Animate(bool) {
    return tween::LocalMove(Object(), _targetPosition, _duration).SetLoops(Tween::ENDLESS, _loopType);
}

void ChangePositionToTransformTween::Execute(bool straight) {
    TweenBase::Execute(straight);
    Keep(tween::Move(Object(), target->Position(), _duration));
}

void ChangePositionToTransformTween::Enabled() {
    if (executeOnEnable) Execute(true);
}

void MovePositionTween::Execute(bool) {
    BeginRun();
    Keep(tween::LocalMove(Object(), target, _duration));
}

void MovePositionTween::Execute(Vec3 pos, bool straight) {
    // Stored, so a later run without a position goes to the same place.
    target = pos;
    Execute(straight);
}

void MovePositionTween::Enabled() {
    if (playOnEnable) Execute(true);
}

void MovePositionBackZTween::Execute(Vec3 pos, bool) {
    _curTween.Kill();
    BeginRun();
    end = pos;
    Vec3 turn = Object().LocalPosition();
    // From Z 0 to 10 with `multipleZ` 2 and a duration of 1, the first leg reaches 20 in 0.5
    // seconds and the second returns to 10 in the other 0.5. A factor below 1 would make the
    // second leg's time negative.
    turn.z += multipleZ * (pos.z - turn.z);
    // This leg sets its own ease and clock instead of using Keep, because its completion has to
    // start the second leg.
    _curTween = tween::LocalMove(Object(), turn, _duration / multipleZ)
                    .SetEase(_easeType)
                    .SetUnscaled(_isUnscaled)
                    .OnComplete(this, &MovePositionBackZTween::MoveToEnd);
}

void MovePositionBackZTween::MoveToEnd() {
    Keep(tween::LocalMove(Object(), end, _duration - _duration / multipleZ));
}

}  // namespace game
