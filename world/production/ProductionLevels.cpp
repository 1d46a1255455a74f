/*
 * Brings a production building's level into force once the building is both unlocked and built. At
 * start a routine waits until that state is known, then either initializes the current level or
 * deactivates the loader's object and subscribes to the two building events. Each concrete system
 * names its building and passes the level's numbers to it through SetParameters.
 */
#include "world/production/ProductionLevels.h"

#include "core/loaders/MultipleResourcesLoader.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudsSaver.h"
#include "world/production/IdleConverter.h"
#include "world/production/IdleMoneyFarm.h"

namespace game {

using namespace engine;

namespace {

/// Whether it is known yet if the building is unlocked, and if it is built.
bool IsRestored(const UnlockableBuildableObject& building) {
    // A building without a cloud has no saver to wait for, so its own build logic decides alone.
    const Ref<CloudPack> cloud = building.Clouds();
    return building.IsBuildLogicInitialized() &&
           (!cloud || (cloud->IsInitialized() && cloud->CurrentSaver()->IsInitialized()));
}

}  // namespace

template <class Level>
bool ProductionUpgradeSystem<Level>::GoNextLevel() {
    if (!UpgradableObject::GoNextLevel()) return false;
    this->InitializeCurrentLevel();
    return true;
}

template <class Level>
void ProductionUpgradeSystem<Level>::Started() {
    this->RunToCompletion([this] { return AwaitBuilding(); });
}

template <class Level>
Routine ProductionUpgradeSystem<Level>::AwaitBuilding() {
    co_await Component::Until([this] { return IsRestored(Building()); });
    EnableIfWorking();
    if (this->IsInitialized()) co_return;
    this->ResourceLoader().Object().SetActive(false);
    Building().OnUnlocked.Add(this, &ProductionUpgradeSystem::EnableIfWorking);
    Building().OnBuildingCompleted.Add(this, &ProductionUpgradeSystem::EnableIfWorking);
}

template <class Level>
void ProductionUpgradeSystem<Level>::EnableIfWorking() {
    // Either event leads here, and the earlier one finds the other condition unmet and does
    // nothing. A building unlocked first is therefore enabled by its completion, and one built
    // first by its unlocking.
    if (Building().IsUnlockedByCloud() && Building().IsBuilded()) EnableUpgradeSystem();
}

template class ProductionUpgradeSystem<IdleConverterUpgradeLevel>;
template class ProductionUpgradeSystem<MoneyFarmUpgradeLevel>;

UnlockableBuildableObject& IdleConverterUpgradeSystem::Building() const {
    return *_currentConverter;
}

void IdleConverterUpgradeSystem::ApplyCurrentLevelParameters() {
    const IdleConverterUpgradeLevel& level = CurrentLevelData();
    _currentConverter->SetParameters(level.InputMax(), level.OutputMax(), level.CurrentCost(), level.ProductionTime());
}

void MoneyFarmUpgradeSystem::EnableUpgradeSystem() {
    ProductionUpgradeSystem::EnableUpgradeSystem();
    OnUpgradeSystemEnabled.Raise();
}

UnlockableBuildableObject& MoneyFarmUpgradeSystem::Building() const {
    return *_currentMoneyFarm;
}

void MoneyFarmUpgradeSystem::ApplyCurrentLevelParameters() {
    // The farm's first SetParameters call also restores its balance, which is worked out from the
    // two values passed here.
    _currentMoneyFarm->SetParameters(CurrentLevelData().MoneyMaxCount(), CurrentLevelData().MoneyFillTime());
}

}  // namespace game
