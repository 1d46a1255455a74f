/*
 * Shows a counter for each kind of container in the ship's hold. Bind makes the counters, indexed
 * by the numeric value of the kind, then subscribes to the hold and runs one update for each kind
 * to pick up what is already aboard. An update changes one counter, after which the list raises
 * its own event according to all of them.
 */
#include "presentation/hud/ContainerCountsList.h"

#include "core/cargo/ContainersManager.h"
#include "engine/ui/Text.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void ContainersCounter::Initialize(ContainerTypes type, Color textColor, Sprite icon) {
    _type = type;
    _text->color = textColor;
    _containerIcon->sprite = std::move(icon);
}

void ContainersCounter::ChangeCount(int count) {
    _currentCount = count;
    // The count is stored before this exit because NeedToShowCounts reads it. The text keeps its
    // last number.
    if (count <= 0) return OnDisabled.Raise();

    OnEnabled.Raise();
    _text->SetValue(std::to_string(count));
    OnCountChanged.Raise();
}

void ContainerCountsList::Bind(PlayerUnit& player) {
    for (std::size_t index = 0; index < _counters.size(); ++index) {
        const auto type = ContainerTypes(index);
        ContainersCounter& counter = _counterTemplate.Instantiate(_backImage->Object());
        counter.Initialize(type, _containersDataList->GetContainerColor(type),
                           _containersDataList->GetContainerIcon(type));
        counter.Object().SetActive(false);
        _counters[index] = counter;
    }

    _playerContainerManager = player.ContainerManager();
    _playerContainerManager->OnContainerCountChanged.Add(this, &ContainerCountsList::UpdateCounts);
    for (const auto& counter : _counters) UpdateCounts(counter->Type());
}

void ContainerCountsList::UpdateCounts(ContainerTypes type) {
    _counters.at(std::size_t(type))->ChangeCount(_playerContainerManager->Count(type));
    (NeedToShowCounts() && !_forceDisabled ? OnEnabled : OnDisabled).Raise();
}

bool ContainerCountsList::NeedToShowCounts() const {
    // Before Bind the references are empty, so the answer is false and EnableCounters raises
    // nothing.
    return std::ranges::any_of(_counters, [](const auto& counter) { return counter && counter->Count() >= 1; });
}

void ContainerCountsList::EnableCounters() {
    _forceDisabled = false;
    if (NeedToShowCounts()) OnEnabled.Raise();
}

void ContainerCountsList::DisableCounters() {
    // While this is set, changes in the hold still reach the counters, but the list itself raises
    // only OnDisabled.
    _forceDisabled = true;
    OnDisabled.Raise();
}

}  // namespace game
