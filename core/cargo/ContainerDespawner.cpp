/*
 * Sweeps the containers out of a grid some time after one has been placed. A placement starts
 * Despawn(), which repeats wait and sweep until the grid is empty, while hiding the object or
 * losing sight of it sweeps at once through StopAndClear().
 */
#include "core/cargo/ContainerDespawner.h"

#include "core/cargo/ContainersManager.h"

namespace game {

using namespace engine;

void ContainerDespawner::Created() {
    _placeholders = _manager->Object().GetAllInChildren<ContainerPlaceholder>();
    _manager->OnContainerPlaced.Add(this, &ContainerDespawner::StartRespawning);
    ClearGrid();
}

void ContainerDespawner::StartRespawning() {
    // The time kept is that of the last accepted placement, not of a sweep. With a delay of 25, a
    // placement at 0 starts the wait, one at 10 is ignored and goes with the same sweep, and one
    // at 30 starts a new wait.
    if (Time::RealNow() - _lastDespawnedTime < _despawnDelayInSec) return;

    _lastDespawnedTime = Time::RealNow();
    _despawnRoutine.Cancel();
    if (Object().IsActive()) _despawnRoutine = Run(Despawn());
}

Routine ContainerDespawner::Despawn() {
    co_await NextFrame();
    while (_manager->HasContainers()) {
        co_await Seconds(_despawnDelayInSec);
        ClearGrid();
        co_await NextFrame();
    }
}

void ContainerDespawner::StopAndClear() {
    _despawnRoutine.Cancel();
    ClearGrid();
}

void ContainerDespawner::ClearGrid() {
    for (const auto& slot : _placeholders) {
        if (slot->IsInfinite()) continue;
        // GetObject() frees the slot first, so it can take new cargo while the old container still
        // shrinks.
        if (Container* container = slot->GetObject()) container->Remove();
    }
}

}  // namespace game
