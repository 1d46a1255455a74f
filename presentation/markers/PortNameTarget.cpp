/*
 * Asks for a name plate once the manager is initialized, because binding a marker needs its camera
 * and ship.
 */
#include "presentation/markers/PortNameTarget.h"

#include "presentation/markers/WorldUIManager.h"

namespace game {

using namespace engine;

void PortNameTarget::Started() {
    RunToCompletion([this] { return AskForMarker(); });
}

Routine PortNameTarget::AskForMarker() {
    co_await Until(WorldUIManager::IsInitialized);
    // The flag is static and says nothing about the instance, hence the second check.
    if (WorldUIManager::Instance) WorldUIManager::Instance->InitNewPortNamePointer(*this);
}

}  // namespace game
