/*
 * Adds up frame time until a target is reached, then raises the end event; stopping early raises
 * the same event with the time at 0.
 */
#include "presentation/behaviours/SimpleTimer.h"

namespace game {

using namespace engine;

void SimpleTimer::StartTimer() {
    _currentTime = 0;
    IsTimeEnd = false;
    _isEnabled = true;
    OnTimerStarted.Raise();
}

void SimpleTimer::StartTimer(float targetTime) {
    TargetTimeValue = targetTime;
    StartTimer();
}

void SimpleTimer::Enabled() {
    if (_activateOnEnable) StartTimer();
}

void SimpleTimer::Frame() {
    if (!_isEnabled) return;
    _currentTime += _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (TargetTimeValue <= _currentTime) EndAt(TargetTimeValue);
}

void SimpleTimer::EndAt(float time) {
    // The state is settled before the event, so a listener may restart the timer from within it.
    _currentTime = time;
    _isEnabled = false;
    IsTimeEnd = true;
    OnTimeEnd.Raise();
}

}  // namespace game
