/*
 * Puts a lock in front of the base grid: until Unlock, the slot is switched off and both searches
 * return null.
 */
#include "core/cargo/SpecialCargoManager.h"

namespace game {

void SpecialCargoManager::Unlock() {
    _isLocked = false;
    if (ContainerPlaceholder* slot = SpecialSlot()) slot->Object().SetActive(true);
}

void SpecialCargoManager::GetPlaceholders() {
    ContainersManager::GetPlaceholders();
    // The base class switches on the slots of the active size, so a locked slot must be hidden
    // again afterwards.
    if (_isLocked && SpecialSlot()) SpecialSlot()->Object().SetActive(false);
}

ContainerPlaceholder* SpecialCargoManager::GetEmptyPlace() {
    return _isLocked ? nullptr : ContainersManager::GetEmptyPlace();
}

ContainerPlaceholder* SpecialCargoManager::GetPlaceWithContainerOfType(ContainerTypes type) {
    return _isLocked ? nullptr : ContainersManager::GetPlaceWithContainerOfType(type);
}

}  // namespace game
