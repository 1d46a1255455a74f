/*
 * Widens an element frame by frame from a coroutine, at a rate fixed in SetTarget. Call SetTarget
 * first, then StartAnimation or Play. Once completed, it needs StartAnimation to run again, since
 * Play then returns early.
 */
#include "presentation/tweens/ChangeWidthAnimation.h"

namespace game {

using namespace engine;

namespace {

constexpr float AS_GOOD_AS_DONE = 0.99f;

}  // namespace

void ChangeWidthAnimation::SetTarget(float targetWidth) {
    _targetWidthValue = targetWidth;
    // From 100 to 300 in 2 seconds gives a rate of 100 a second. `_animationTime` is the divisor,
    // so it must not be zero.
    _increaseWidthCoef = (targetWidth - _rect->SizeDelta().x) / _animationTime;
}

void ChangeWidthAnimation::StartAnimation() {
    Reset();
    _animationRoutine = Run(Widen());
}

void ChangeWidthAnimation::Play() {
    if (_isCompleted) return;
    if (!_isPlaying) StartAnimation();
    _isPaused = false;
}

void ChangeWidthAnimation::Pause() {
    if (!_isCompleted) _isPaused = true;
}

void ChangeWidthAnimation::Stop() {
    Reset();
    _isCompleted = true;
}

void ChangeWidthAnimation::Reset() {
    _animationRoutine.Cancel();
    _animationPlaytime = 0;
    _isPlaying = _isPaused = false;
}

Routine ChangeWidthAnimation::Widen() {
    _isCompleted = false;
    _isPlaying = true;
    while (!_isCompleted) {
        // Time spent in this wait does not count, as the playtime grows only further down.
        if (_isPaused) co_await While([this] { return _isPaused; });
        co_await EndOfFrame();
        _animationPlaytime += Time::SmoothDelta();
        const Vec2 size = _rect->SizeDelta() + Vec2(_increaseWidthCoef * Time::SmoothDelta(), 0);
        // Reaching the width or 99% of the time ends the run, 1.98 of 2 seconds, and the next line
        // then sets the exact target.
        _isCompleted = _targetWidthValue <= size.x || _animationPlaytime >= AS_GOOD_AS_DONE * _animationTime;
        _rect->SetSizeDelta({_isCompleted ? _targetWidthValue : size.x, size.y});
    }
}

}  // namespace game
