/*
 * Relays a timer's start and end as show and hide events, but raises no start while the buy zone
 * still has containers. Setup wires it to a target; a purchase repeats the start check, so the
 * display can also appear midway through a run.
 */
#include "presentation/behaviours/ContainersTimerUI.h"

#include "core/cargo/ContainersManager.h"
#include "core/ports/PortBuyZone.h"
#include "presentation/behaviours/SimpleTimer.h"
#include "presentation/markers/ContainerPointerTarget.h"
#include "presentation/screen/TimerViews.h"

namespace game {

void ContainersTimerUI::Setup(ContainerPointerTarget& target) {
    _curTimer = target.Timer();
    _buyZone = dynamic_cast<PortBuyZone*>(target.PortZone().Get());
    if (!_curTimer) return;
    _curTimer->OnTimerStarted.Add(this, &ContainersTimerUI::InvokeStart);
    _curTimer->OnTimeEnd.Add(this, &ContainersTimerUI::InvokeStop);
    if (_buyZone) _buyZone->OnContainerBought.Add(this, &ContainersTimerUI::InvokeStart);
    _timerUI->Initialize(_curTimer, false);
}

void ContainersTimerUI::InvokeStart() {
    _invoked = !_buyZone || !_buyZone->ContainerManager().HasContainers();
    if (_invoked) OnTimerStart.Raise();
}

void ContainersTimerUI::InvokeStop() {
    // The exchange clears the flag, so a second end without a new start raises nothing.
    if (std::exchange(_invoked, false)) OnTimerStop.Raise();
}

}  // namespace game
