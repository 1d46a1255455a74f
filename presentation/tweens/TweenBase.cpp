/*
 * Carries a run from start to end: the old animation is rewound, the flag cleared and the start
 * announced before the new animation is made and kept.
 */
#include "presentation/tweens/TweenBase.h"

namespace game {

void TweenBase::Execute(bool) {
    Stop();
    BeginRun();
}

void TweenBase::OnCompleted() {
    // Set before the event, so listeners already see the run as completed.
    _isCompleted = true;
    OnComplete.Raise();
}

void TweenBase::BeginRun() {
    _isCompleted = false;
    OnStart.Raise();
}

void TweenBase::Keep(engine::Tween animation) {
    _curTween = animation.SetEase(_easeType).SetUnscaled(_isUnscaled).OnComplete(this, &TweenBase::OnCompleted);
}

void GuardedTween::Execute(bool straight) {
    if (!_canBeInterrupted && _curTween.IsPlaying()) return;
    TweenBase::Execute(straight);
    Keep(Animate(straight));
}

}  // namespace game
