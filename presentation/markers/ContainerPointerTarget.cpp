/*
 * Asks for a marker for a trade zone's anchor and finds out the icon and colour it shows. The two
 * routines run independently: both wait for the marker manager, and LearnCargo also waits for the
 * zone's storage.
 */
#include "presentation/markers/ContainerPointerTarget.h"

#include "core/cargo/ContainersDataList.h"
#include "core/cargo/ContainersManager.h"
#include "core/ports/PortZone.h"
#include "presentation/markers/WorldUIManager.h"

namespace game {

using namespace engine;

void ContainerPointerTarget::Started() {
    // Two set-ups, so that one which has to begin again makes no second marker.
    RunToCompletion([this] { return AskForMarker(); });
    RunToCompletion([this] { return LearnCargo(); });
}

Routine ContainerPointerTarget::AskForMarker() {
    co_await Until(WorldUIManager::IsInitialized);
    if (WorldUIManager::Instance) {
        WorldUIManager::Instance->InitNewContainerPointer(*this);
    } else {
        Log::Info("Can't find world ui manager");
    }
}

Routine ContainerPointerTarget::LearnCargo() {
    co_await Until([this] {
        // Without a zone there is no storage to wait for, and the list is asked for the entry of
        // None.
        return WorldUIManager::IsInitialized() && (!_portZone || _portZone->ContainerManager().SetuppedPlaceholders());
    });
    const ContainerTypes type = _portZone ? _portZone->ContainerType() : ContainerTypes::None;
    _containerIcon = _containersList->GetContainerIcon(type);
    _textColor = _containersList->GetContainerColor(type);
    // Set last, because a marker reads the icon and colour as soon as this is true.
    _isInitialized = true;
}

}  // namespace game
