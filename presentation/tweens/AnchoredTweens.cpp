/*
 * Slides start from the element's position when SlideTo is called, so a snap has to come before
 * it. The components differ in when they snap: MoveAnchoredTween in Started and before a run,
 * MoveLoopAnchoredTween on enabling and before a run, ChangeUIPositionLoopTween in Created alone.
 */
#include "presentation/tweens/AnchoredTweens.h"

namespace game {

using namespace engine;

void AnchoredTween::SnapTo(Vec2 position) const {
    Object().Require<ui::Element>().SetAnchoredPosition(position);
}

Tween AnchoredTween::SlideTo(Vec2 position) const {
    auto& rect = Object().Require<ui::Element>();
    return tween::Value(rect, rect.AnchoredPosition(), position, _duration,
                        [&rect](Vec2 at) { rect.SetAnchoredPosition(at); });
}

void MoveAnchoredTween::Enabled() {
    if (_executeOnEnable) Execute(true);
}

void MoveAnchoredTween::Started() {
    if (_overridePositionAtStart) SnapTo(_startPosition);
}

Tween MoveAnchoredTween::Animate(bool straight) {
    // With places 0 and 100, a backward run jumps to 100 and slides to 0, wherever the element
    // was.
    if (_overridePositionAtStart) ResetPosition(straight);
    return SlideTo(Goal(straight, _startPosition, _endPosition));
}

void MoveLoopAnchoredTween::Enabled() {
    if (overridePositionAtStart) SnapTo(startPosition);
    if (executeOnEnable) Execute(true);
}

Tween MoveLoopAnchoredTween::Animate(bool straight) {
    if (overridePositionAtStart) ResetPosition(straight);
    return straight ? SlideTo(endPosition).SetLoops(loopCount, loopType) : SlideTo(startPosition);
}

void ChangeUIPositionLoopTween::Created() {
    if (_overridePositionAtStart) SnapTo(_startPosition);
}

void ChangeUIPositionLoopTween::Enabled() {
    if (_executeOnEnable) Execute(true);
}

Tween ChangeUIPositionLoopTween::Animate(bool straight) {
    // With no snap here, a run begun at 30 towards 100 starts from 30, not from `_startPosition`.
    return SlideTo(Goal(straight, _startPosition, _endPosition)).SetLoops(Tween::ENDLESS, _loopType);
}

}  // namespace game
