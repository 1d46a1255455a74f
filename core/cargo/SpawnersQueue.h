#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

class ContainerSpawner;

/// Spreads the first fills of many spawners over several frames.
class SpawnersQueue : public engine::Component {
public:
    static inline engine::Singleton<SpawnersQueue> Instance;

    // Designer data
    int _activeSpawnersPerFrame = 5;

    void AddToQueue(ContainerSpawner& spawner);
    void RemoveFromQueue(ContainerSpawner& spawner);
    void TryToStartQueue();

private:
    void Created() override { Instance.Claim(*this); }
    engine::Routine WorkOffQueue();

    int _remainingCount = 0;
    std::deque<engine::Ref<ContainerSpawner>> _spawners;
    engine::RoutineHandle _queueRoutine;
};

}  // namespace game
