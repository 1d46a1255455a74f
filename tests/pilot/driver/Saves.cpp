/*
 * Builds functions that edit a save, out of what the running world holds. The ids, upgrade levels
 * and hold size are read when a maker is called and captured by value, so the edit itself no
 * longer needs that world. The edits are layered: FinishedWorld applies OpenWorld first, and
 * WorldBeforeTheGate applies FinishedWorld and then takes part of it back.
 */
#include "tests/pilot/driver/Saves.h"

#include "content/tables/WorldTables.h"
#include "core/buildables/BuildableObject.h"
#include "core/cargo/ContainersManager.h"
#include "core/levels/UpgradableObject.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/driver/Sight.h"
#include "world/clouds/CloudPack.h"

namespace pilot {

using namespace game;

namespace {

/// Whoever reads a level clamps it to the last.
constexpr int BEYOND_THE_LAST = 1000;
constexpr std::array MIXED_CARGO{ContainerTypes::Red, ContainerTypes::Green, ContainerTypes::Blue,
                                 ContainerTypes::Yellow, ContainerTypes::Black};
constexpr int MIDWAY_LEVEL = 4;
constexpr int CARGO_PRICE = 100;

/// The keys of the records of every T.
template <class T, class Key>
auto KeysOf(Key key) {
    // References are stripped from the key's type, so the list holds copies and does not point
    // into the objects.
    std::vector<std::remove_cvref_t<std::invoke_result_t<Key, T&>>> keys;
    for (const auto& each : AllPlaced<T>()) keys.push_back(std::invoke(key, *each));
    return keys;
}

void LadeLargestShip(SaveGame& save, engine::Int3 hold) {
    save.UpgradeLevels.assign(UPGRADE_COUNT, BEYOND_THE_LAST);
    // The record is replaced whole, so the list of types starts empty and a container's place in
    // it is its slot number.
    save.ContainersData = {.HasData = true, .SizeValues = {hold.x, hold.y, hold.z}};
    for (int slot = 0; slot < hold.x * hold.y * hold.z; ++slot) {
        // Slots run along x first, then z, then y. Colours change every three rows and every three
        // layers: in a hold of x 3, y 4, z 10, slot 100 is in row 3 of layer 3, which gives index
        // 1 + 2 = 3, Yellow.
        const int row = slot / hold.x % hold.z, layer = slot / hold.x / hold.z;
        const ContainerTypes type = MIXED_CARGO[std::size_t(row / 3 + layer / 3 * 2) % MIXED_CARGO.size()];
        save.ContainersData.ContainerTypes.push_back(int(type));
        save.ProfitsData.FindOrAdd({std::string(NameOf(type))}).AddPrice(CARGO_PRICE);
    }
}

}  // namespace

SaveEdit OpenWorld() {
    return [clouds = KeysOf<CloudPack>(&CloudPack::ID)](SaveGame& save) {
        save.TutorialData.TutorialCompleted = true;
        save.PlayerTargetData = {};
        for (const int id : clouds) save.CloudsData.FindOrAdd({id}).IsUnlocked = true;
    };
}

SaveEdit WorldBeforeTheGate() {
    std::vector<int> shut;
    for (const auto& part : content::Tables().parts) {
        for (const auto& cloud : part.clouds) {
            // Clouds in Europe are shut whatever they cost. For the others the first price
            // decides, so each of them must have one.
            if (part.isInEurope || cloud.price.front().CurrencyType == CurrencyType::Crystal) shut.push_back(cloud.id);
        }
    }
    return [shut, finishedWorld = FinishedWorld()](SaveGame& save) {
        // This has to come first, since it unlocks every cloud and fills the records that are cut
        // back below. Buildings stay built.
        finishedWorld(save);
        for (const int id : shut) save.CloudsData.FindOrAdd({id}).IsUnlocked = false;
        save.UpgradableObjectsSave = {};
        save.UpgradeLevels.assign(UPGRADE_COUNT, MIDWAY_LEVEL);
        save.ContainersData = {};
        save.ProfitsData = {};
    };
}

SaveEdit FinishedWorld() {
    const UpgradeSystem& upgrades = Ship().UpgradeSystem();
    const auto levelsLeft = [&](Upgrade kind) { return upgrades.GetMaxLevel(kind) - upgrades.GetLevel(kind); };
    // Each level still to be gained adds one to the hold, height in y and length in z. With 3
    // levels of height and 4 of length left, a hold of (3, 2, 5) becomes (3, 5, 9).
    const engine::Int3 hold =
        Ship().ContainerManager().Size() + engine::Int3(0, levelsLeft(Upgrade::Height), levelsLeft(Upgrade::Length));

    return [hold, openWorld = OpenWorld(), buildables = KeysOf<BuildableObject>(&BuildableObject::ID),
            upgradables = KeysOf<UpgradableObject>(&UpgradableObject::ID)](SaveGame& save) {
        openWorld(save);
        save.RateUsWasShowed = true;
        for (const auto& part : content::Tables().parts)
            save.WorldOpeningData.FindOrAdd({part.asset->BuildIndex()}).IsFullyUnlocked = true;
        for (const auto& id : buildables) save.BuildableObjectsSave.FindOrAdd({id}).IsBuilded = true;
        for (const auto& id : upgradables) save.UpgradableObjectsSave.FindOrAdd({id}).CurrentLevel = BEYOND_THE_LAST;
        LadeLargestShip(save, hold);
    };
}

}  // namespace pilot
