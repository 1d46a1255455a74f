/*
 * Moves the ship to a target position when the player's trigger fires, with a black screen shown
 * first and a delay before the move. Both teleport events are raised last, so their listeners find
 * the ship already in its new place.
 */
#include "world/portals/PortalLogic.h"

#include "core/zones/PlayerTrigger.h"
#include "presentation/audio/SoundPlayers.h"
#include "presentation/screen/BlackScreeenBehaviour.h"
#include "ship/effects/ShipWaterTrailController.h"
#include "ship/movement/BaseMoveController.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void PortalLogic::Created() {
    _playerTrigger->OnTriggerEnterEvent.Add(this, &PortalLogic::Teleport);
}

void PortalLogic::Teleport(PlayerUnit& unit) {
    // Entering the trigger again while a teleport is running is ignored.
    if (!_teleportRoutine.IsRunning()) _teleportRoutine = Run(TeleportAfterDelay(unit));
}

Routine PortalLogic::TeleportAfterDelay(Ref<PlayerUnit> unit) {
    BlackScreeenBehaviour::ShowBlackScreen();
    co_await Seconds(_delay);

    if (_audio) _audio->PlaySound();
    unit->MoveController().StopMoving();
    SceneObject& ship = unit->Object();
    // The trail is told before and after the jump, so the change of position falls between the two
    // calls.
    unit->FrontTrailController().IsTeleporting(true, isTeleportToBlueWater);
    // Only the horizontal place comes from the target; the ship keeps its own height.
    ship.SetPosition(AtHeight(Flat(_targetPosition->Object().Position()), ship.Position().y));
    unit->FrontTrailController().IsTeleporting(false, isTeleportToBlueWater);

    OnTeleported.Raise();
    onTeleported->Raise(isTeleportToBlueWater);
}

}  // namespace game
