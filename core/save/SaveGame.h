#pragma once

#include "core/save/SaveRecords.h"

namespace game {

/// The one persisted record of the game. It holds whatever the file held: each owner pads or clamps what it reads.
/// Fields are never removed, so the unused ones stay in the layout.
struct SaveGame {
    int MoneyCount = 0;
    int CrystalsCount = 0;
    int ShipPartsCount = 0;
    /// By Upgrade.
    std::vector<int> UpgradeLevels{0, 0, 0};
    /// Unused.
    int UpdateHealthLevel = 0;
    /// The one-time grant for artifacts completed in older saves has been made.
    bool WasCheckArtifactsSaves = false;
    bool RateUsWasShowed = false;
    /// One-shot flags of world objects.
    std::vector<bool> SpecialsSave = std::vector<bool>(10);
    /// Unused.
    std::string IDCurrentGun;
    /// The last save point that the ship came by.
    PositionData LastPosition;
    ContainersSaveData ContainersData;
    RecordList<ZoneContainersSaveDate> ZoneContainers;
    RecordList<CloudData> CloudsData;
    game::TutorialData TutorialData;
    int UnlockedCitiesCount = 0;
    RecordList<BuildableObjectData> BuildableObjectsSave;
    RecordList<UpgradableObjectData> UpgradableObjectsSave;
    int WhaleID = 0;
    /// Unused.
    std::vector<int> ChestsData;
    RecordList<ChestData> ChestsObjectData;
    RecordList<GiftBoxData> GiftBoxesData;
    RecordList<ArtifactSaveData> ArtifactsData;
    RecordList<ProfitSaveData> ProfitsData;
    game::PlayerTargetData PlayerTargetData;
    RecordList<game::ConvertersData> ConvertersData;
    RecordList<game::WorldOpeningData> WorldOpeningData;
    RecordList<UnlockedGun> UnlockedGuns;
    game::SettingsData SettingsData;

    SAVED_FIELDS(MoneyCount, CrystalsCount, ShipPartsCount, UpgradeLevels, UpdateHealthLevel, WasCheckArtifactsSaves,
                 RateUsWasShowed, SpecialsSave, IDCurrentGun, LastPosition, ContainersData, ZoneContainers, CloudsData,
                 TutorialData, UnlockedCitiesCount, BuildableObjectsSave, UpgradableObjectsSave, WhaleID, ChestsData,
                 ChestsObjectData, GiftBoxesData, ArtifactsData, ProfitsData, PlayerTargetData, ConvertersData,
                 WorldOpeningData, UnlockedGuns, SettingsData)
};

/// The save service asks for a profile type; the game has no use for one.
struct BaseProfile {
    SAVED_FIELDS()
};

}  // namespace game
