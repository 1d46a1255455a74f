/*
 * Copies the ship's hold and its special slot into the save and back. The hold is stored as a flat
 * list of type numbers in the order of NthSlotIndex, together with the size needed to read that
 * list. Restoring waits until the hold is initialized, and only afterwards are the change events
 * connected. From then on a change of count or size rewrites the whole record.
 */
#include "core/cargo/ContainersDataSaveLoader.h"

#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/SpecialCargoManager.h"
#include "core/save/GameSaver.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {

constexpr int EMPTY_SLOT = -1;

/// A container on its way into the slot counts as landed.
int SavedValueOf(const ContainerPlaceholder* slot) {
    // A missing slot and an empty one both give -1.
    const Container* container = slot ? slot->ContainerAsLanded() : nullptr;
    return container ? int(container->ContainerType()) : EMPTY_SLOT;
}

Int3 SavedSize(const ContainersSaveData& data) {
    std::vector<int> values = data.SizeValues;
    // A list of the wrong length is padded with zeros or cut to three. A saved {2, 1} becomes 2 x
    // 1 x 0, a layout without places, so its containers go wherever there is room.
    values.resize(3);
    return glm::clamp(Int3(values[0], values[1], values[2]), Int3(0), ContainersManager::MAX_SIZE);
}

/// Puts a saved container into its slot. False when the slot is not there any more or will not take it.
bool Stow(ContainerTypes type, ContainerPlaceholder* slot) {
    if (!slot || !slot->Object().IsActive() || !slot->CanPlaceObject()) return false;
    Container& container = ContainersBuffer::GetContainer(type);
    if (slot->PlaceObject(container)) return true;
    // The container has already left the buffer, so a refused one must be removed or it would stay
    // without a slot.
    container.Remove();
    return false;
}

}  // namespace

void ContainersDataSaveLoader::Started() {
    RunToCompletion([this] { return Restore(); });
}

void ContainersDataSaveLoader::Save() {
    if (!_isLoaded) return;
    FillIn();
    GameSaver::SaveChanged();
}

void ContainersDataSaveLoader::FillIn() {
    if (!_isLoaded) return;

    const ContainersManager& hold = _unit->ContainerManager();
    ContainersSaveData& data = GameSaver::Save().ContainersData;
    data.SizeValues = {hold.Width(), hold.Height(), hold.Length()};
    data.ContainerTypes.clear();
    for (int number = 0; number < hold.PlacesCount(); ++number) {
        // In a hold of 2 x 1 x 4, number 5 is column 1, layer 0, row 2.
        data.ContainerTypes.push_back(SavedValueOf(hold.PlaceholderAt(NthSlotIndex(number, hold.Size()))));
    }
    data.SpecialContainerID = SavedValueOf(_unit->SpecialCargoManager().SpecialSlot());
    data.HasData = true;
}

Routine ContainersDataSaveLoader::Restore() {
    co_await Until([this] { return _unit->ContainerManager().IsInitialized; });
    if (const ContainersSaveData& data = GameSaver::Save().ContainersData; data.HasData) {
        RestoreHold(data);
        if (const auto special = SavedContainerType(data.SpecialContainerID)) {
            Stow(*special, _unit->SpecialCargoManager().SpecialSlot());
        }
    }
    // This comes after the restore because a save in between would clear the list that RestoreHold
    // is reading by reference.
    _isLoaded = true;
    GameSaver::OnBeforeSavingSave->Add(this, &ContainersDataSaveLoader::FillIn);
    // The cast gives both pointers one type, which the braced list needs.
    for (ContainersManager* hold :
         {&_unit->ContainerManager(), static_cast<ContainersManager*>(&_unit->SpecialCargoManager())}) {
        hold->OnContainerCountChanged.Add(this, &ContainersDataSaveLoader::Save);
        hold->OnSizeChanged.Add(this, &ContainersDataSaveLoader::Save);
    }
}

void ContainersDataSaveLoader::RestoreHold(const ContainersSaveData& data) {
    ContainersManager& hold = _unit->ContainerManager();
    const Int3 size = SavedSize(data);
    // If a side is zero, so is this count, and the checks against it keep NthSlotIndex from
    // dividing by zero.
    const int layoutCount = size.x * size.y * size.z;
    for (int number = int(std::ssize(data.ContainerTypes)); number < layoutCount; ++number) {
        const Int3 at = NthSlotIndex(number, size);
        Log::Info("{} + {} * {} + {} * {} * {} = {} is out", at.x, at.z, size.x, at.y, size.z, size.x, number);
    }
    // First every container that finds its place, then the others wherever there is room, so that none of them
    // takes the place of one that comes later.
    std::vector<ContainerTypes> placeless;
    for (int number = 0; number < std::ssize(data.ContainerTypes); ++number) {
        const std::optional<ContainerTypes> type = SavedContainerType(data.ContainerTypes[std::size_t(number)]);
        if (!type) continue;
        // The saved size decides the position, so containers stay put in a hold that has grown.
        // Number 2 in a width of 2 is column 0, row 1; read with a width of 3 it would be column
        // 2, row 0.
        ContainerPlaceholder* slot = number < layoutCount ? hold.PlaceholderAt(NthSlotIndex(number, size)) : nullptr;
        if (!Stow(*type, slot)) placeless.push_back(*type);
    }
    int dropped = 0;
    for (const ContainerTypes type : placeless) {
        // HasEmptyPlaces is asked first because GetEmptyPlace raises OnHasNoPlaces on a full grid.
        if (!hold.HasEmptyPlaces() || !Stow(type, hold.GetEmptyPlace())) ++dropped;
    }
    if (dropped > 0) Log::Warning("{} saved containers do not fit in the hold and are left behind", dropped);
}

}  // namespace game
