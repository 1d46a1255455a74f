#pragma once

#include <vector>

#include "core/cargo/ContainerTypes.h"
#include "engine/scene/Component.h"

namespace game {

class ContainerPlaceholder;
class ContainersManager;
class SimpleTimer;

/// Refills a zone's slots with containers, one at a time.
class ContainerSpawner : public engine::Component {
public:
    // Designer data
    /// Without a grid it fills the slots below its own object, and needs no timer.
    engine::Ref<ContainersManager> _manager;
    engine::Ref<SimpleTimer> _timer;
    /// None spawns a random kind each time.
    ContainerTypes _currentType = ContainerTypes::None;
    /// The time to refill a whole grid, or one slot without a grid.
    float _respawnDelayInSec = 25;

    /// Fills every free slot at once.
    void FirstSpawnContainers();
    void StopSpawning() { _respawnRoutine.Cancel(); }
    void ChangeRespawnTime(float seconds);
    void ChangeType(ContainerTypes type) { _currentType = type; }
    /// Starts refilling, unless that is under way.
    void SpawnDelayed();

private:
    void Enabled() override;
    void Disabled() override;

    engine::Routine Initialize();
    void UpdateDelay();
    void SpawnAfkContainers(int count);
    void OnContainersCountChanged() { SpawnDelayed(); }
    void OnContainerRemovedFromPlacehodler() { SpawnDelayed(); }

    engine::Routine RefillGrid();
    engine::Routine WaitOneStep();
    engine::Routine RefillSlots();
    ContainerPlaceholder& LowestEmptyAtOrBelow(ContainerPlaceholder& slot) const;
    /// Into the first free slots.
    void SpawnUpTo(int count);
    bool SpawnInto(ContainerPlaceholder& slot) const;

    std::vector<engine::Ref<ContainerPlaceholder>> _placeholders;
    float _delay = 0;
    double _disableTime = 0;
    bool _isInit = false;
    bool _isFirstSpawn = false;
    engine::RoutineHandle _initRoutine;
    engine::RoutineHandle _respawnRoutine;
};

}  // namespace game
