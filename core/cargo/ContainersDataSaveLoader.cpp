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
    const Container* container = slot ? slot->ContainerAsLanded() : nullptr;
    return container ? int(container->ContainerType()) : EMPTY_SLOT;
}

Int3 SavedSize(const ContainersSaveData& data) {
    std::vector<int> values = data.SizeValues;
    values.resize(3);
    return glm::clamp(Int3(values[0], values[1], values[2]), Int3(0), ContainersManager::MAX_SIZE);
}

/// A container whose slot is not there any more takes another one.
void Stow(int savedValue, ContainerPlaceholder* slot) {
    const std::optional<ContainerTypes> type = SavedContainerType(savedValue);
    if (!type) return;
    Container& container = ContainersBuffer::GetContainer(*type);
    if (!slot || !slot->PlaceObject(container)) container.OnRefused(slot);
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
        data.ContainerTypes.push_back(SavedValueOf(hold.PlaceholderAt(NthSlotIndex(number, hold.Size()))));
    }
    data.SpecialContainerID = SavedValueOf(_unit->SpecialCargoManager().SpecialSlot());
    data.HasData = true;
}

Routine ContainersDataSaveLoader::Restore() {
    co_await Until([this] { return _unit->ContainerManager().IsInitialized; });
    if (const ContainersSaveData& data = GameSaver::Save().ContainersData; data.HasData) {
        RestoreHold(data);
        Stow(data.SpecialContainerID, _unit->SpecialCargoManager().SpecialSlot());
    }
    _isLoaded = true;
    GameSaver::OnBeforeSavingSave->Add(this, &ContainersDataSaveLoader::FillIn);
    for (ContainersManager* hold :
         {&_unit->ContainerManager(), static_cast<ContainersManager*>(&_unit->SpecialCargoManager())}) {
        hold->OnContainerCountChanged.Add(this, &ContainersDataSaveLoader::Save);
        hold->OnSizeChanged.Add(this, &ContainersDataSaveLoader::Save);
    }
}

void ContainersDataSaveLoader::RestoreHold(const ContainersSaveData& data) {
    const Int3 size = SavedSize(data);
    for (int number = 0; number < size.x * size.y * size.z; ++number) {
        const Int3 at = NthSlotIndex(number, size);
        if (number < std::ssize(data.ContainerTypes)) {
            Stow(data.ContainerTypes[std::size_t(number)], _unit->ContainerManager().PlaceholderAt(at));
        } else {
            Log::Info("{} + {} * {} + {} * {} * {} = {} is out", at.x, at.z, size.x, at.y, size.z, size.x, number);
        }
    }
}

}  // namespace game
