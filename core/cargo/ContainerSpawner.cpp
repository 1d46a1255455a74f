/*
 * Fills slots from the pool, at once at first and then one by one. The first Enabled() runs
 * Initialize(), which enters the SpawnersQueue; once FirstSpawnContainers() has filled the slots,
 * later calls make up for the time spent disabled. Removals call SpawnDelayed(), which runs at
 * most one refill routine, over the grid or over the spawner's own slots. Each path places
 * containers through SpawnInto().
 */
#include "core/cargo/ContainerSpawner.h"

#include <limits>

#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/ContainersManager.h"
#include "core/cargo/SpawnersQueue.h"
#include "presentation/behaviours/SimpleTimer.h"

namespace game {

using namespace engine;

namespace {

constexpr int EVERY_SLOT = std::numeric_limits<int>::max();

}  // namespace

void ContainerSpawner::Enabled() {
    if (!_isInit) {
        if (!_initRoutine.IsRunning()) _initRoutine = Run(Initialize());
    } else if (!_isFirstSpawn) {
        SpawnersQueue::Instance->AddToQueue(*this);
    } else {
        // With a delay of 5 seconds, 12 seconds away give 2.4 and so 2 containers. A delay of zero
        // fills every slot instead of dividing by it, and the limit is applied before the cast
        // because a larger number would not fit an int.
        const double missed = _delay > 0 ? (Time::Now() - _disableTime) / _delay : EVERY_SLOT;
        SpawnAfkContainers(int(std::min<double>(missed, EVERY_SLOT)));
    }
}

void ContainerSpawner::Disabled() {
    _disableTime = Time::Now();
    if (SpawnersQueue::Instance) SpawnersQueue::Instance->RemoveFromQueue(*this);
}

// _isInit is set last, so if a wait is cut short, the next Enabled() starts again. The listeners
// follow the last wait and are not added twice.
Routine ContainerSpawner::Initialize() {
    StopSpawning();
    if (_manager) co_await Until([this] { return _manager->SetuppedPlaceholders(); });
    if (!SpawnersQueue::Instance) co_await Until([] { return bool(SpawnersQueue::Instance); });

    UpdateDelay();
    if (_manager) {
        _manager->OnContainerGetted.Add(this, &ContainerSpawner::OnContainersCountChanged);
        _manager->OnSizeChanged.Add(this, &ContainerSpawner::OnContainersCountChanged);
    }
    SpawnersQueue::Instance->AddToQueue(*this);
    _isInit = true;
}

void ContainerSpawner::ChangeRespawnTime(float seconds) {
    _respawnDelayInSec = seconds;
    UpdateDelay();
}

void ContainerSpawner::UpdateDelay() {
    // 25 seconds over a grid of 5 places make a step of 5 seconds. A grid without places counts as
    // one, which avoids a division by zero.
    _delay = _respawnDelayInSec / float(_manager ? std::max(_manager->PlacesCount(), 1) : 1);
}

void ContainerSpawner::FirstSpawnContainers() {
    if (_manager) {
        if (!_manager->HasEmptyPlaces()) return;
        SpawnUpTo(EVERY_SLOT);
        // Listeners of the new containers may have deactivated this object. _isFirstSpawn then
        // stays false, and the next Enabled() queues again.
        if (!Object().IsActive()) return;
        SpawnDelayed();
    } else {
        _placeholders = Object().GetAllInChildren<ContainerPlaceholder>();
        for (const auto& slot : _placeholders) {
            // Removing first keeps a repeated call from listening twice to the same slot.
            slot->OnContainerRemoved.RemoveAll(this);
            slot->OnContainerRemoved.Add(this, &ContainerSpawner::OnContainerRemovedFromPlacehodler);
        }
        SpawnUpTo(EVERY_SLOT);
    }
    _isFirstSpawn = true;
}

void ContainerSpawner::SpawnAfkContainers(int count) {
    if (_manager && !_manager->HasEmptyPlaces()) return;

    SpawnUpTo(count);
    if (_manager && !_manager->HasEmptyPlaces()) _timer->Stop();
    // SpawnDelayed() does nothing while a routine runs, so the old one is cancelled and the refill
    // begins with a full wait.
    StopSpawning();
    SpawnDelayed();
}

void ContainerSpawner::SpawnDelayed() {
    if (_respawnRoutine.IsRunning() || !Object().IsActive()) return;
    _respawnRoutine = Run(_manager ? RefillGrid() : RefillSlots());
}

// Waits a step before each pass and after each container placed, so a pass that places nothing
// still pauses before the next. Once the grid is full, WaitOneStep() returns at once and the loops
// run out.
Routine ContainerSpawner::RefillGrid() {
    while (_manager->HasEmptyPlaces()) {
        co_await WaitOneStep();
        // By index, since the grid may collect its slots anew during a wait.
        for (std::size_t i = 0; i < _manager->Placeholders().size(); ++i) {
            if (SpawnInto(LowestEmptyAtOrBelow(*_manager->Placeholders()[i]))) co_await WaitOneStep();
        }
    }
}

Routine ContainerSpawner::WaitOneStep() {
    if (!_manager->HasEmptyPlaces()) co_return;
    _timer->StartTimer(_delay);
    co_await Until([this] { return _timer->IsTimeEnd; });
}

Routine ContainerSpawner::RefillSlots() {
    for (std::size_t i = 0; i < _placeholders.size(); ++i) {
        const Ref<ContainerPlaceholder> slot = _placeholders[i];
        if (!slot->CanPlaceObject()) continue;
        co_await Seconds(_delay);
        // The slot may have been filled or reserved during the wait, so SpawnInto() checks it
        // again.
        SpawnInto(*slot);
    }
}

// For a slot at {2, 3, 1} it looks at layers 0, 1 and 2 of that column and takes the first empty
// one. A reserved slot counts as empty here; SpawnInto() then refuses it, and nothing is stacked
// above the gap.
ContainerPlaceholder& ContainerSpawner::LowestEmptyAtOrBelow(ContainerPlaceholder& slot) const {
    const Int3 index = slot.PlaceholderIndex;
    for (int layer = 0; layer < index.y; ++layer) {
        ContainerPlaceholder* below = _manager->PlaceholderAt({index.x, layer, index.z});
        if (below && below->IsEmpty()) return *below;
    }
    return slot;
}

void ContainerSpawner::SpawnUpTo(int count) {
    // A copy, since whoever hears of a new container may resize the grid.
    const auto slots = _manager ? _manager->Placeholders() : _placeholders;
    for (auto slot = slots.begin(); slot != slots.end() && count > 0; ++slot) {
        // Slots that refuse use up nothing of the count.
        if (SpawnInto(**slot)) --count;
    }
}

bool ContainerSpawner::SpawnInto(ContainerPlaceholder& slot) const {
    // Checked before the pool is asked, since a container taken out and then refused would be left
    // active without a slot.
    if (!slot.CanPlaceObject() || !slot.Object().IsActiveSelf() || slot.IsInfinite()) return false;
    return slot.PlaceObject(ContainersBuffer::GetContainer(_currentType));
}

}  // namespace game
