/*
 * Waits until both savers are initialized, then shows the zone if special cargo is available and
 * the zone's own step is still open.
 */
#include "core/cargo/SpecialCargoBuyZoneLogic.h"

#include "core/save/SpecialObjectSaver.h"

namespace game {

using namespace engine;

void SpecialCargoBuyZoneLogic::Started() {
    RunToCompletion([this] { return Decide(); });
}

Routine SpecialCargoBuyZoneLogic::Decide() {
    co_await Until([this] { return _currentSaver->IsInitialized() && _specialCargoSaver->IsInitialized(); });

    const bool isAvailable = _specialCargoSaver->IsActivated();
    const bool isDone = _currentSaver->IsActivated();
    _buyZone->SetActive(isAvailable && !isDone);
    // If only the zone's own step is done, nothing is raised.
    if (isAvailable && isDone) OnCompletedActivation.Raise();
}

}  // namespace game
