/*
 * Runs one 30-second hold at a time: a start during it does not extend it, and its end clears the
 * handle for the next.
 */
#include "offers/adverts/AdsTimer.h"

namespace game {

using namespace engine;

constexpr float HOLD_SECONDS = 30;

void AdsTimer::Created() {
    if (!Instance) Instance.Set(this);
}

void AdsTimer::StartTimer() {
    if (_timerRoutine) return;
    Log::Info("RW TIMER STATED");
    _timerRoutine = Run(Hold());
}

Routine AdsTimer::Hold() {
    IsTimerReady = false;
    co_await Seconds(HOLD_SECONDS);
    _timerRoutine = {};
    IsTimerReady = true;
}

}  // namespace game
