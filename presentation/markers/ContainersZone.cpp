/*
 * Looks up a cargo type's colour in the container data and sets it as the renderer's tint.
 */
#include "presentation/markers/ContainersZone.h"

#include "core/cargo/ContainersDataList.h"

namespace game {

void ContainersZone::ChangeType(ContainerTypes type) {
    _sprite->tint = _containersData->GetContainerColor(type);
}

}  // namespace game
