/*
 * Switches the ship to the near camera when it enters the zone's trigger, and asks for the travel
 * camera when it leaves. The unit is kept from entry to exit, so that disabling the zone in
 * between can undo the entry.
 */
#include "presentation/camera/NearCameraZone.h"

#include "core/zones/PlayerTrigger.h"
#include "presentation/camera/CameraController.h"
#include "ship/camera/PlayerCameraController.h"
#include "ship/units/PlayerUnit.h"

namespace game {

engine::Ref<PlayerTrigger> NearCameraZone::TriggerBelow(const engine::SceneObject& place) {
    const auto* zone = place.GetInChildren<NearCameraZone>(engine::Search::IncludeInactive);
    // Null both when there is no zone below the place and when the zone has no trigger.
    return zone ? zone->_playerTrigger : nullptr;
}

void NearCameraZone::Created() {
    if (!_playerTrigger) return;
    _playerTrigger->OnTriggerEnterEvent.Add(this, &NearCameraZone::EnableNearCamera);
    _playerTrigger->OnTriggerExitEvent.Add(this, &NearCameraZone::DisableNearCamera);
}

void NearCameraZone::Disabled() {
    if (_lastUnit) DisableNearCamera(*_lastUnit);
}

void NearCameraZone::EnableNearCamera(PlayerUnit& unit) {
    unit.CameraController().IsInNearCameraZone = true;
    unit.CameraController().EnableNearCamera();
    _lastUnit = unit;
}

void NearCameraZone::DisableNearCamera(PlayerUnit& unit) {
    PlayerCameraController& chooser = unit.CameraController();
    chooser.IsInNearCameraZone = false;
    // The flag is cleared in either case, but an upgrade view that is showing stays in place.
    if (chooser.Controller().CurrentCameraType() != CameraType::UpgradeCamera) chooser.EnableTravelCamera();
    _lastUnit = nullptr;
}

}  // namespace game
