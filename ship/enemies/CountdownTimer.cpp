/*
 * Takes each tick off the time left and raises the finish event on the tick that uses it up.
 */
#include "ship/enemies/CountdownTimer.h"

namespace game {

void CountdownTimer::TickTimer(float delta) {
    if (!_isActive) return;
    _time -= delta;
    if (_time > 0) return;
    _isActive = false;
    OnCountdownFinished.Raise(_host);
}

}  // namespace game
