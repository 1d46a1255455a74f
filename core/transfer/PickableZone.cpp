/*
 * Sends a zone's container flying to a free place in the hold of the ship that enters, then
 * ignores further touches until a container is placed in the zone again.
 */
#include "core/transfer/PickableZone.h"

#include "core/cargo/ContainersManager.h"
#include "core/transfer/ObjectsMover.h"
#include "engine/physics/Collider.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void PickableZone::Created() {
    if (_playerTrigger) _playerTrigger->SetEnabled(_isPickable);
    _placeholder->OnContainerPlaced.Add(this, [this] { _isPickedUp = false; });
}

void PickableZone::TriggerEntered(Collider& other) {
    const PlayerUnit* ship = other.Object().Get<PlayerUnit>();
    if (!ship || !_isPickable || _isPickedUp || _placeholder->IsEmpty()) return;

    ContainersManager& hold = ship->ContainerManager();
    ContainerPlaceholder* place = hold.GetEmptyPlace();
    // A full hold is reported and the zone stays ready, so a later touch can still succeed.
    if (!place) return hold.ThrowNoPlacesEvent();

    ship->ObjectsMover().MoveObject(_placeholder, place);
    _isPickedUp = true;
    OnPickedUp.Raise();
}

}  // namespace game
