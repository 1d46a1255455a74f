/*
 * Gathers the ids that the loaded world knows, by searching the scenes for components, and prunes
 * the save and the preferences against them. Records go first, then overlong lists, then
 * preference keys; the save is marked changed when one of the first two steps removed something.
 * The searches see what is loaded at that moment, so the world parts have to be there before
 * DropStrayRecords runs, or records of theirs would be taken for strays.
 */
#include "core/startup/StrayRecords.h"

#include <set>

#include "core/buildables/BuildableObject.h"
#include "core/cargo/ContainersManager.h"
#include "core/cargo/PicableZoneSaver.h"
#include "core/levels/UpgradableObject.h"
#include "core/profit/ProfitController.h"
#include "core/save/GameSaver.h"
#include "core/save/UniqueObjectID.h"
#include "engine/system/Preferences.h"
#include "offers/coins/GoldenChestLogic.h"
#include "offers/rewards/ChestLogic.h"
#include "offers/rewards/GiftBoxLogic.h"
#include "ship/battle/GunUpgrades.h"
#include "ship/battle/SalvoGun.h"
#include "world/artifacts/ArtifactData.h"
#include "world/artifacts/ArtifactHolders.h"
#include "world/artifacts/ArtifactsManager.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudUnlockFromMultipleLoader.h"
#include "world/opening/WorldPartOpenProcessHolder.h"
#include "world/production/IdleConverter.h"
#include "world/production/IdleMoneyFarm.h"

namespace game {

using namespace engine;

namespace {

using Ids = std::set<std::string>;

/// Every T of the world, shown or not.
template <class T>
std::vector<Ref<T>> Everywhere() {
    // Without the inactive ones, an object that is merely hidden would look missing and lose its
    // progress.
    return SceneObject::FindAll<T>(Search::IncludeInactive);
}

/// The ids that `idOf` gives of every T; an object without one keeps no record.
template <class T, class IdOf>
Ids IdsOf(IdOf idOf) {
    Ids ids;
    for (const Ref<T>& each : Everywhere<T>()) {
        // std::invoke lets idOf be either a function, such as OwnId, or a pointer to a member that
        // holds the id, such as &ChestLogic::_id.
        if (const Ref<UniqueObjectID> id = std::invoke(idOf, *each)) ids.insert(id->Value());
    }
    return ids;
}

Ref<UniqueObjectID> OwnId(const Component& component) {
    return component.Object().Get<UniqueObjectID>();
}

/// Drops the records whose keys are not among `keys`, and each whose key an earlier one has, which is never found.
/// Dropping moves no other record.
template <class Record, class Keys>
bool KeepOnly(RecordList<Record>& records, const Keys& keys, std::string_view list) {
    // Key() may return a reference, which a set cannot store, so the bare type is taken.
    std::set<std::remove_cvref_t<decltype(std::declval<const Record&>().Key())>> seen;
    const std::size_t dropped = std::erase_if(records, [&](const Record& record) {
        // With keys {a, b} and records a, c, a, b, the c goes as unknown and the second a as a
        // repeat, which leaves a, b and a count of 2. The insert runs just for known keys and
        // fails on a repeat.
        return !keys.contains(record.Key()) || !seen.insert(record.Key()).second;
    });
    if (dropped > 0) Log::Warning("Dropped {} records of {} that name no object of the world", dropped, list);
    return dropped > 0;
}

/// Cuts a list to its length in a new save, or to `most`.
template <class List>
bool Cut(List& list, std::size_t most, std::string_view name) {
    if (list.size() <= most) return false;
    Log::Warning("Dropped {} entries of {} beyond the {} that there can be", list.size() - most, name, most);
    // Keeps the front of the list: 5 entries with a limit of 3 lose the last 2. The test above
    // makes sure that this cannot lengthen a shorter list.
    list.resize(most);
    return true;
}

Ids ZoneIds() {
    // A zone picked up is gone at once, but has said its id.
    Ids zones = IdsOf<PicableZoneInitialization>(OwnId);
    const Ids& seen = PicableZoneSaver::GetSaver().ZoneIds();
    zones.insert(seen.begin(), seen.end());
    return zones;
}

std::set<int> CloudIds() {
    std::set<int> clouds;
    for (const Ref<CloudPack>& cloud : Everywhere<CloudPack>()) clouds.insert(cloud->ID);
    return clouds;
}

std::set<int> PartIds() {
    std::set<int> parts;
    for (const Ref<WorldPartOpenProcessHolder>& part : Everywhere<WorldPartOpenProcessHolder>()) {
        if (part->_worldPartSetupper) parts.insert(part->PartID());
    }
    return parts;
}

Ids ChestIds() {
    Ids chests = IdsOf<ChestLogic>(&ChestLogic::_id);
    // merge leaves ids that are in both sets behind in the temporary, so the result is the plain
    // union.
    chests.merge(IdsOf<GoldenChestLogic>(&GoldenChestLogic::_uniqueId));
    return chests;
}

Ids ArtifactIds() {
    Ids artifacts;
    for (const Ref<ArtifactsManager>& manager : Everywhere<ArtifactsManager>()) {
        if (!manager->container) continue;
        for (const auto& artifact : manager->container->Artifacts()) artifacts.insert(artifact->Id());
    }
    // An id counts as known if either a manager's container lists it or a holder in the world
    // names it.
    for (const Ref<BaseArtifactHolder>& holder : Everywhere<BaseArtifactHolder>()) artifacts.insert(holder->artifactId);
    return artifacts;
}

Ids GunIds() {
    Ids guns;
    for (const Ref<PlayerGunUpdateController>& armoury : Everywhere<PlayerGunUpdateController>()) {
        if (!armoury->_playerGuns) continue;
        for (const Ref<SalvoGun>& gun : armoury->_playerGuns->_guns) {
            // An empty gun slot gives an empty id instead of being dereferenced, and a gun without
            // an id adds nothing.
            if (const Ref<UniqueObjectID> id = gun ? OwnId(*gun) : Ref<UniqueObjectID>()) guns.insert(id->Value());
        }
    }
    return guns;
}

bool DropStraySaveRecords(SaveGame& save) {
    // Profit records are keyed by container type and not by a scene object, so their valid keys
    // come from a constant list.
    const Ids kinds(CONTAINER_TYPE_NAMES.begin(), CONTAINER_TYPE_NAMES.end());
    // Each, so that all are logged.
    const bool dropped[]{
        KeepOnly(save.ZoneContainers, ZoneIds(), "ZoneContainers"),
        KeepOnly(save.CloudsData, CloudIds(), "CloudsData"),
        KeepOnly(save.BuildableObjectsSave, IdsOf<BuildableObject>(&BuildableObject::_uniqueID),
                 "BuildableObjectsSave"),
        KeepOnly(save.UpgradableObjectsSave, IdsOf<UpgradableObject>(&UpgradableObject::_objectID),
                 "UpgradableObjectsSave"),
        KeepOnly(save.ChestsObjectData, ChestIds(), "ChestsObjectData"),
        KeepOnly(save.GiftBoxesData, IdsOf<GiftBoxLogic>(OwnId), "GiftBoxesData"),
        KeepOnly(save.ArtifactsData, ArtifactIds(), "ArtifactsData"),
        KeepOnly(save.ProfitsData, kinds, "ProfitsData"),
        KeepOnly(save.ConvertersData, IdsOf<IdleConverter>(&IdleConverter::_id), "ConvertersData"),
        KeepOnly(save.WorldOpeningData, PartIds(), "WorldOpeningData"),
        KeepOnly(save.UnlockedGuns, GunIds(), "UnlockedGuns"),
    };
    // The array has run all the prunings by now; a chain of || in its place would stop at the
    // first list that lost something and leave the later ones as they were.
    return std::ranges::any_of(dropped, std::identity());
}

/// Lists whose length is fixed, or bound by the largest hold or by a price.
bool CutLongLists(SaveGame& save) {
    std::size_t prices = 0;
    for (ProfitSaveData& kind : save.ProfitsData) {
        // Adds the length before and takes off the length after, so the sum is what was removed:
        // 12 prices trimmed to 10 add 2. This counts on the trimming not lengthening the list, as
        // the sum is unsigned.
        prices += kind.Prices.size();
        ProfitController::DropPricesBeyondAHold(kind);
        prices -= kind.Prices.size();
    }
    if (prices > 0) Log::Warning("Dropped the {} oldest purchase prices beyond what a hold takes", prices);

    // A cloud that is paid in coins alone has no lines of a price to keep; the other kind rewrites its own.
    bool isLineCut = false;
    for (const Ref<CloudPack>& cloud : Everywhere<CloudPack>()) {
        CloudData* record = save.CloudsData.Find(cloud->ID);
        if (record && !cloud->Object().Get<CloudUnlockFromMultipleLoader>())
            isLineCut |= Cut(record->MultipleResources, 0, "MultipleResources of a cloud paid in coins");
    }

    // A default save supplies the fixed lengths, so a change to them there needs no second edit
    // here.
    const SaveGame fresh;
    const bool cut[]{
        prices > 0,
        isLineCut,
        Cut(save.SpecialsSave, fresh.SpecialsSave.size(), "SpecialsSave"),
        Cut(save.UpgradeLevels, fresh.UpgradeLevels.size(), "UpgradeLevels"),
        Cut(save.ChestsData, fresh.ChestsData.size(), "ChestsData"),
        Cut(save.ContainersData.ContainerTypes, ContainersManager::CELL_COUNT, "ContainersData.ContainerTypes"),
    };
    return std::ranges::any_of(cut, std::identity());
}

/// The keys under `prefix` whose ids are not among `ids`.
void DropStrayPreferences(std::string_view prefix, const Ids& ids) {
    std::size_t dropped = 0;
    for (const std::string& key : Preferences::KeysStartingWith(prefix)) {
        // What follows the prefix is the id: with a prefix of "x_", the key "x_7" belongs to the
        // object with the id "7".
        if (ids.contains(key.substr(prefix.size()))) continue;
        Preferences::DeleteKey(key);
        ++dropped;
    }
    if (dropped > 0) Log::Warning("Dropped {} preferences \"{}\" that name no object of the world", dropped, prefix);
}

}  // namespace

void DropStrayRecords() {
    SaveGame& save = GameSaver::Save();
    // Kept in a variable so that both steps run; with the call to the right of ||, a dropped
    // record or a cut list could hide the other step. Pruning first also means that the cutting
    // works on records that stay.
    const bool isDropped = DropStraySaveRecords(save);
    if (CutLongLists(save) || isDropped) GameSaver::SaveChanged();

    DropStrayPreferences(IdleConverter::DATE_KEY, IdsOf<IdleConverter>(&IdleConverter::_id));
    // Both farm prefixes share the same ids, so the world is searched once for the two.
    const Ids farms = IdsOf<IdleMoneyFarm>(&IdleMoneyFarm::_id);
    DropStrayPreferences(IdleMoneyFarm::DATE_KEY, farms);
    DropStrayPreferences(IdleMoneyFarm::VALUE_KEY, farms);
}

}  // namespace game
