/*
 * Keeps a grid of slots with running counts of containers and empty places. The slots sit in a
 * table of the largest size, so a resize only switches them on or off and corrects the counts.
 * Events from the slots drive the counts during play, and they are adjusted before the grid raises
 * its own events, so listeners read current figures. No slot can be looked up until
 * GetPlaceholders has filled the table.
 */
#include "core/cargo/ContainersManager.h"

namespace game {

using namespace engine;

void ContainersManager::Started() {
    GetPlaceholders();
    _isSetUp = true;
}

ContainerPlaceholder* ContainersManager::PlaceholderAt(Int3 index) const {
    return !_placeholders.empty() && IsInside(index, MAX_SIZE) ? _placeholders[CellOf(index)].Get() : nullptr;
}

void ContainersManager::GetPlaceholders() {
    _placeholders.assign(CELL_COUNT, {});
    // The counts are rebuilt from zero, since this runs again with every ChangeSize.
    _emptyCount = _containersTotalCount = 0;
    _containerCounts = {};
    _size = glm::clamp(_size, Int3(0), MAX_SIZE);

    for (const auto& slot : _parentOfPlaceholders->GetAllInChildren<ContainerPlaceholder>(Search::IncludeInactive)) {
        const Int3 index = slot->PlaceholderIndex;
        if (!IsInside(index, MAX_SIZE)) {
            Log::Error("{} lies outside the largest grid", slot->Describe());
            continue;
        }
        _placeholders[CellOf(index)] = slot;
        slot->Object().SetActive(IsInside(index, _size));
        if (IsInside(index, _size)) Tally(*slot, 1);

        // Old handlers go first: after a second collection, a handler added twice would count each
        // container twice.
        slot->OnContainerPlaced.RemoveAll(this);
        slot->OnContainerRemoved.RemoveAll(this);
        slot->OnContainerPlaced.Add(this, &ContainersManager::OnPlacedInSlot);
        slot->OnContainerRemoved.Add(this, &ContainersManager::OnRemovedFromSlot);
    }

    _slotsInOrder.clear();
    // Cells without a slot are left out, so loops over this list need no null check.
    std::ranges::copy_if(_placeholders, std::back_inserter(_slotsInOrder), [](const auto& slot) { return bool(slot); });
}

ContainerPlaceholder* ContainersManager::GetEmptyPlace() {
    if (!HasEmptyPlaces()) {
        ThrowNoPlacesEvent();
        return nullptr;
    }
    for (int number = 0; number < PlacesCount(); ++number) {
        ContainerPlaceholder* slot = PlaceholderAt(NthSlotIndex(number, _size));
        // A place that counts as empty may still refuse a container, so the search can end with
        // null without OnHasNoPlaces being raised.
        if (slot && slot->CanPlaceObject()) return slot;
    }
    return nullptr;
}

ContainerPlaceholder* ContainersManager::GetPlaceWithContainerOfType(ContainerTypes type) {
    if (!HasContainersOfType(type)) return nullptr;
    // Higher numbers lie in higher layers, so taking from the end leaves few containers that have
    // to move down.
    for (int number = PlacesCount() - 1; number >= 0; --number) {
        ContainerPlaceholder* slot = PlaceholderAt(NthSlotIndex(number, _size));
        if (slot && slot->HasContainer() && slot->CurrentContainer()->ContainerType() == type) return slot;
    }
    return nullptr;
}

Container* ContainersManager::GetContainerAndRemoveItFromPlace(ContainerTypes type) {
    ContainerPlaceholder* slot = GetPlaceWithContainerOfType(type);
    return slot ? slot->GetObject() : nullptr;
}

Container* ContainersManager::GetContainerOfType(ContainerTypes type) {
    const ContainerPlaceholder* slot = GetPlaceWithContainerOfType(type);
    return slot ? slot->CurrentContainer().Get() : nullptr;
}

void ContainersManager::ChangeSize(Int3 size) {
    // Unlike ChangeWidth, ChangeHeight and ChangeLength, this collects the slots afresh and raises
    // OnSizeChanged.
    GetPlaceholders();
    Resize(size);
    OnSizeChanged.Raise();
}

void ContainersManager::Resize(Int3 size) {
    const Int3 oldSize = std::exchange(_size, glm::clamp(size, Int3(0), MAX_SIZE));
    for (const auto& slot : _slotsInOrder) {
        const bool isInside = IsInside(slot->PlaceholderIndex, _size);
        // Slots that stay on or stay off are already counted correctly. Growing from 2 x 1 x 4 to
        // 2 x 1 x 6 touches only the four slots in rows 4 and 5.
        if (isInside == IsInside(slot->PlaceholderIndex, oldSize)) continue;

        slot->Object().SetActive(isInside);
        // The slot is counted out before Clear, while it still shows which container it holds.
        Tally(*slot, isInside ? 1 : -1);
        if (isInside) continue;
        // Hidden, so that it does not show again if the grid grows back.
        if (slot->HasContainer()) slot->CurrentContainer()->Object().SetActive(false);
        slot->Clear();
    }
}

void ContainersManager::UpdatePositionOffset(float x, float /*y*/, float z) {
    if (_needOffset) _parentOfPlaceholders->SetLocalPosition({x, _parentOfPlaceholders->LocalPosition().y, z});
}

Vec3 ContainersManager::CalculatePosiion(int x, int y, int z) const {
    // Two columns are centred on the parent: with a spacing of 2, column 0 lies at +1 and column 1
    // at -1. With other widths, column 0 lies at 0.
    const float column = Width() != 2 ? float(x) : x % 2 == 0 ? 0.5f : -0.5f;
    return Vec3(column, y, z) * _containerSpacing;
}

void ContainersManager::Tally(const ContainerPlaceholder& slot, int sign) {
    // The slot first counts as empty, and CountContainer then corrects that if it is occupied.
    // Adding an occupied slot gives +1 and -1 for the empty places and +1 for the containers.
    _emptyCount += sign;
    if (slot.HasContainer()) CountContainer(slot.CurrentContainer()->ContainerType(), sign);
}

void ContainersManager::CountContainer(ContainerTypes type, int change) {
    _emptyCount -= change;
    _containersTotalCount += change;
    _containerCounts.at(std::size_t(type)) += change;
}

void ContainersManager::OnPlacedInSlot(ContainerTypes type, Int3 index) {
    if (!PlaceholderAt(index)->IsInfinite()) CountContainer(type, 1);
    // The events are raised for a sink too, although what lands there is not counted.
    OnContainerPlaced.Raise();
    OnContainerCountChanged.Raise(type);
}

void ContainersManager::OnRemovedFromSlot(ContainerTypes type, Int3 index) {
    if (!PlaceholderAt(index)->IsInfinite()) {
        CountContainer(type, -1);
        // The column settles before the events are raised, so listeners find the gap already
        // closed.
        SettleColumn(index);
    }
    OnContainerGetted.Raise();
    OnContainerCountChanged.Raise(type);
}

void ContainersManager::SettleColumn(Int3 gap) const {
    // The gap travels upwards. If layers 0 to 3 are full and layer 1 is emptied, layer 2 moves to
    // 1, then layer 3 to 2, and the top is left empty.
    for (int layer = gap.y; layer + 1 < Height(); ++layer) {
        ContainerPlaceholder* lower = PlaceholderAt({gap.x, layer, gap.z});
        ContainerPlaceholder* upper = PlaceholderAt({gap.x, layer + 1, gap.z});
        // A storage that has grown may have its sink below other slots, and a sink holds nothing.
        if (!lower || !upper || upper->IsEmpty() || lower->IsInfinite()) continue;
        lower->GetFrom(*upper);
        upper->Clear();
    }
}

}  // namespace game
