#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/save/RecordList.h"
#include "gamesaver/SavedFields.h"

/// The records within SaveGame. Their field names are the keys in the file, so none may be respelled.
namespace game {

/// A point of the sea map.
struct PositionData {
    float X = 2717;
    float Z = 1231;
    SAVED_FIELDS(X, Z)
};

/// The ship's hold.
struct ContainersSaveData {
    bool HasData = false;
    /// Width, height and length.
    std::vector<int> SizeValues{0, 0, 0};
    /// Slot (x, y, z) is at width * (length * y + z) + x; -1 is an empty slot.
    std::vector<int> ContainerTypes;
    int SpecialContainerID = -1;
    SAVED_FIELDS(HasData, SizeValues, ContainerTypes, SpecialContainerID)
};

/// What is left in one pick-up zone.
struct ZoneContainersSaveDate {
    std::string ID;
    int CountContainers = 0;
    SAVED_FIELDS(ID, CountContainers)

    const std::string& Key() const { return ID; }
    void SetCountContainers(int count, const std::string& id) {
        if (id == ID) CountContainers = count;
    }
};

/// What has been paid of one line of a cloud's price. The texts are names of enumeration members.
struct CloudMultipleResourcesData {
    std::string InputResourceType;
    std::string ResourceType;
    int Count = 0;
    SAVED_FIELDS(InputResourceType, ResourceType, Count)

    auto Key() const { return std::tie(InputResourceType, ResourceType); }
};

struct CloudData {
    int CloudID = 0;
    bool IsUnlocked = false;
    /// Paid so far.
    int MoneyCount = 0;
    /// -1 while the cloud has its own price.
    int TargetMoneyCount = -1;
    RecordList<CloudMultipleResourcesData> MultipleResources;
    SAVED_FIELDS(CloudID, IsUnlocked, MoneyCount, TargetMoneyCount, MultipleResources)

    int Key() const { return CloudID; }
};

struct TutorialData {
    bool TutorialCompleted = false;
    int CurrentPoint = 0;
    SAVED_FIELDS(TutorialCompleted, CurrentPoint)
};

struct BuildableObjectData {
    std::string ID;
    bool IsBuilded = false;
    /// Paid so far, by price line.
    std::vector<int> RecourceCounts;
    SAVED_FIELDS(ID, IsBuilded, RecourceCounts)

    const std::string& Key() const { return ID; }
};

struct UpgradableObjectData {
    std::string ID;
    int CurrentLevel = 0;
    /// Paid toward the next level, by price line.
    std::vector<int> RecourceCounts;
    SAVED_FIELDS(ID, CurrentLevel, RecourceCounts)

    const std::string& Key() const { return ID; }
};

struct ChestData {
    std::string ID;
    bool IsEnabled = true;
    SAVED_FIELDS(ID, IsEnabled)

    const std::string& Key() const { return ID; }
};

struct GiftBoxData {
    std::string ID;
    bool WasUsed = false;
    SAVED_FIELDS(ID, WasUsed)

    const std::string& Key() const { return ID; }
};

struct ArtifactSaveData {
    std::string ID;
    /// The name of an artifact state.
    std::string State = "None";
    bool OldSaveWasLoaded = false;
    SAVED_FIELDS(ID, State, OldSaveWasLoaded)

    const std::string& Key() const { return ID; }
};

/// What the containers of one type on board were bought for, oldest first.
struct ProfitSaveData {
    std::string Type;
    std::vector<int> Prices;
    SAVED_FIELDS(Type, Prices)

    const std::string& Key() const { return Type; }
    void AddPrice(int price) { Prices.push_back(price); }
    /// Takes the oldest price out; 0 when there is none.
    int GetPrice() {
        if (Prices.empty()) return 0;
        const int oldest = Prices.front();
        Prices.erase(Prices.begin());
        return oldest;
    }
};

/// Where the navigation arrow points.
struct PlayerTargetData {
    bool HasTarget = false;
    bool AutoDisable = true;
    std::string TargetName;
    SAVED_FIELDS(HasTarget, AutoDisable, TargetName)
};

/// The stocks of one converter.
struct ConvertersData {
    std::string ID;
    int InputCount = 0;
    int OutputCount = 0;
    SAVED_FIELDS(ID, InputCount, OutputCount)

    const std::string& Key() const { return ID; }
};

struct WorldOpeningData {
    /// The world part's scene number.
    int PartID = 0;
    bool IsFullyUnlocked = false;
    SAVED_FIELDS(PartID, IsFullyUnlocked)

    int Key() const { return PartID; }
};

struct UnlockedGun {
    std::string ID;
    int CurentUpgrade = 0;
    SAVED_FIELDS(ID, CurentUpgrade)

    const std::string& Key() const { return ID; }
};

struct SettingsData {
    bool SoundsEnabled = true;
    bool HapticsEnabled = true;
    SAVED_FIELDS(SoundsEnabled, HapticsEnabled)
};

}  // namespace game
