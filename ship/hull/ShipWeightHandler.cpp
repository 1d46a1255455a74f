/*
 * Recomputes the load whenever the container count or an upgrade level changes, since upgrades can
 * alter the number of places.
 */
#include "ship/hull/ShipWeightHandler.h"

#include "core/cargo/ContainersManager.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

void ShipWeightHandler::Created() {
    _unit->ContainerManager().OnContainerCountChanged.Add(this, &ShipWeightHandler::Weigh);
    _unit->UpgradeSystem().OnUpgradeLevelChanged.Add(this, &ShipWeightHandler::Weigh);
}

void ShipWeightHandler::Weigh() {
    const ContainersManager& hold = _unit->ContainerManager();
    // 30 containers in 120 places give 0.25. The lower bound of 1 prevents division by zero
    // without places.
    _curWeight = float(hold.ContainersTotalCount()) / float(std::max(hold.PlacesCount(), 1));
    OnWeightChanged.Raise(_curWeight);
}

}  // namespace game
