#pragma once

#include <limits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/system/Time.h"

namespace game {

class ContainerPlaceholder;
class ContainersManager;

/// Empties a grid in which cargo must not pile up: after a while, or as soon as nobody is looking.
class ContainerDespawner : public engine::Component {
public:
    // Designer data
    engine::Ref<ContainersManager> _manager;
    float _despawnDelayInSec = 25;

private:
    void Created() override;
    void Disabled() override { StopAndClear(); }
    void BecameInvisible() override { StopAndClear(); }

    void StartRespawning();
    engine::Routine Despawn();
    void StopAndClear();
    void ClearGrid();

    std::vector<engine::Ref<ContainerPlaceholder>> _placeholders;
    engine::RoutineHandle _despawnRoutine;
    /// Real seconds, which a clock set back or forward does not disturb.
    double _lastDespawnedTime = -std::numeric_limits<double>::infinity();
};

}  // namespace game
