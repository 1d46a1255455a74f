/*
 * Works off waiting spawners in order of arrival, a limited number per frame. Adding one starts
 * the routine unless it is running, and the routine ends once the queue is empty. With 12 waiting
 * and a limit of 5, the frames handle 5, 5 and 2.
 */
#include "core/cargo/SpawnersQueue.h"

#include "core/cargo/ContainerSpawner.h"

namespace game {

using namespace engine;

void SpawnersQueue::AddToQueue(ContainerSpawner& spawner) {
    if (std::ranges::find(_spawners, &spawner, &Ref<ContainerSpawner>::Get) != _spawners.end()) return;
    _spawners.emplace_back(spawner);
    TryToStartQueue();
}

void SpawnersQueue::RemoveFromQueue(ContainerSpawner& spawner) {
    std::erase(_spawners, Ref<ContainerSpawner>(spawner));
}

void SpawnersQueue::TryToStartQueue() {
    if (!_queueRoutine.IsRunning()) _queueRoutine = Run(WorkOffQueue());
}

Routine SpawnersQueue::WorkOffQueue() {
    co_await NextFrame();
    while (!_spawners.empty()) {
        for (_remainingCount = _activeSpawnersPerFrame; _remainingCount > 0 && !_spawners.empty(); --_remainingCount) {
            const Ref<ContainerSpawner> spawner = _spawners.front();
            _spawners.pop_front();
            // An empty reference is skipped but still uses up one of the frame's turns.
            if (spawner) spawner->FirstSpawnContainers();
        }
        co_await NextFrame();
    }
}

}  // namespace game
