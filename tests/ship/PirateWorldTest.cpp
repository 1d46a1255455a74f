/*
 * Plays the pirate battles in the whole game: where the pirates lie, when they appear, how they
 * chase and give up, what a win pays and what a defeat costs. It also covers where the ship starts
 * from a saved position. Tests start a game from an edited save, put or sail the ship near a zone,
 * then wait for a state with a time limit. Most battle tests also check that the lock on adverts
 * is given back, as a leaked one would outlast the fight.
 */
#include "content/tables/WorldTables.h"
#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/ContainersManager.h"
#include "core/save/SavePosition.h"
#include "core/transfer/PickableZone.h"
#include "engine/scene/Scenes.h"
#include "offers/adverts/AdShower.h"
#include "ship/battle/SalvoGun.h"
#include "ship/death/PlayerDeathAnimation.h"
#include "ship/death/PlayerPositionLoader.h"
#include "ship/enemies/DeathRewardController.h"
#include "ship/enemies/EnemyMoveController.h"
#include "ship/enemies/EnemySpawner.h"
#include "ship/health/HealthSystem.h"
#include "ship/hull/ShipResizer.h"
#include "ship/units/EnemyUnit.h"
#include "tests/pilot/GameTest.h"
#include "world/clouds/CloudPack.h"
#include "world/continents/ContinentMarker.h"

namespace game {
namespace {

using namespace engine;
using test::Coins;
using test::PlaceOf;
using test::Ship;

const Vec2 START_POINT{PlayerPositionLoader::DEFAULT_X, PlayerPositionLoader::DEFAULT_Z};

// Counts the descendants at every depth, without the object itself.
std::size_t CountBelow(const SceneObject& object) {
    std::size_t count = object.ChildCount();
    for (const SceneObject* child : object.Children()) count += CountBelow(*child);
    return count;
}

class PirateWorldTest : public test::GameTest {
protected:
    /// With a game far enough on that no window holds back the adverts.
    void StartAmongPirates(const SaveEdit& prepare = {}) {
        StartInOpenWorld([&](SaveGame& save) {
            save.RateUsWasShowed = true;
            // The caller's edit comes last, so it can override the line above.
            if (prepare) prepare(save);
        });
    }

    /// The zones that are in the scene now, from the weakest to the strongest.
    static std::vector<Ref<EnemySpawner>> Zones() {
        auto zones = SceneObject::FindAll<EnemySpawner>();
        // A zone's strength is the sum of its pirates' maximum health, so damage already done does
        // not change the order. Zones of equal strength keep the order in which they were found.
        std::ranges::stable_sort(zones, {}, [](const Ref<EnemySpawner>& zone) {
            int hitPoints = 0;
            for (const auto& enemy : zone->Enemies()) hitPoints += enemy->HealthSystem().MaxHealth();
            return hitPoints;
        });
        return zones;
    }
    static bool AreAllSunk(const EnemySpawner& zone) {
        // This is also true for a zone with no pirates.
        return std::ranges::all_of(zone.Enemies(), [](const auto& enemy) { return enemy->HealthSystem().IsDead(); });
    }
    static Vec2 PointOutside(const EnemySpawner& zone) {
        // South of the zone's centre, 350 units beyond the distance its first pirate may stray.
        // The zone must have at least one pirate.
        return PlaceOf(zone) - Vec2(0, zone.Enemies()[0]->EnemyMoveController().maxDistanceFromStartPoint + 350);
    }
    static std::vector<Ref<PickableZone>> Loot() {
        auto zones = SceneObject::FindAll<PickableZone>();
        // An emptied raft may still be in the scene for a while, so those without a container are
        // left out.
        std::erase_if(zones,
                      [](auto zone) { return zone->Object().Name() != "Loot" || zone->_placeholder->IsEmpty(); });
        return zones;
    }
    static int Cargo() { return Ship().ContainerManager().ContainersTotalCount(); }
    /// Whether the battle's hold on interstitials is off and the lock back at exactly 0, not below it.
    static bool AreAdvertsFree() {
        const bool isFree = AdShower::CanShowInterstitial();
        // One added lock must be enough to block adverts. Had the counter slipped to -1, adding 1
        // would only bring it to 0 and adverts would still be allowed. The decrement then restores
        // the counter.
        AdShower::IncrementLockCounter(1);
        const bool isAtZero = !AdShower::CanShowInterstitial();
        AdShower::DecrementLockCounter(1);
        return isFree && isAtZero;
    }

    /// In every place where a fight leaves objects.
    static std::size_t CountObjects(EnemySpawner& zone) {
        std::size_t count = CountBelow(Scenes::Persistent()) + CountBelow(zone.Object().Scene());
        // The "Ship Effects" object must exist by now, since the result of Find is used without a
        // check.
        return count + CountBelow(*SceneObject::Find("Ship Effects"));
    }
};

TEST_F(PirateWorldTest, PiratesLieInOpenWaterWellAwayFromEverySavePoint) {
    Start();
    std::size_t zoneCount = 0;
    for (const content::PartRow& part : content::Tables().parts) {
        for (const content::PirateZoneRow& zone : part.pirates) {
            ++zoneCount;
            EXPECT_GT(content::Tables().geography.DistanceToLand(zone.site.at), zone.leash) << zone.site.name;
            for (const auto& point : All<SavePosition>())
                EXPECT_GT(glm::distance(PlaceOf(*point), zone.site.at), zone.leash + 250) << zone.site.name;
        }
    }
    // Without a minimum, empty tables would pass, as the loops above would check nothing.
    EXPECT_GE(zoneCount, 4);
}

TEST_F(PirateWorldTest, PiratesAppearWhenTheirCloudOpens) {
    Start(SkipTutorial);
    player->Wait(1);
    EXPECT_TRUE(SceneObject::FindAll<EnemyUnit>().empty());

    EnemySpawner& zone = *All<EnemySpawner>().front();
    zone.Clouds()->SilentUnlock();
    player->Wait(1);
    // The total equals this one zone's crew, so opening its cloud has brought out no other zone's
    // pirates.
    EXPECT_EQ(SceneObject::FindAll<EnemyUnit>().size(), zone.Enemies().size());
}

TEST_F(PirateWorldTest, TheFirstPiratesAreBeatenLootedAndMetAgain) {
    StartAmongPirates();
    EnemySpawner& zone = *Zones().front();
    const DeathRewardController& prize = zone.Enemies()[0]->DeathRewardController();
    // Taken before the fight, because the later checks compare gains against these values and not
    // against fixed totals.
    const int ships = int(zone.Enemies().size()), coins = Coins(), cargo = Cargo();

    PutShipAt(PointOutside(zone));
    player->Sail(PlaceOf(zone) - Vec2(0, 200));
    EXPECT_FALSE(AdShower::CanShowInterstitial());
    ASSERT_TRUE(player->WaitUntil([&] { return AreAllSunk(zone); }, 30));
    EXPECT_LT(Ship().HealthSystem().CurrentHealth(), Ship().HealthSystem().MaxHealth());
    player->Wait(6);
    EXPECT_TRUE(AreAdvertsFree());
    EXPECT_EQ(Coins(), coins + ships * prize.currencyRewards[0].Count);
    EXPECT_EQ(zone.KilledCount(), ships);

    for (const Ref<PickableZone>& raft : Loot()) {
        // The list was made before sailing, and a raft picked up on the way to another is gone by
        // its turn, which leaves its reference empty.
        if (raft) player->Sail(PlaceOf(*raft));
    }
    player->Wait(2);
    EXPECT_EQ(Cargo(), cargo + ships * prize.containersRewards[0].Count);
    EXPECT_EQ(std::ranges::count(zone.Object().Scene().Children(), "Loot", &SceneObject::Name), 0);

    PutShipAt(PointOutside(zone));
    // This wait serves two ends: the pirates come back, and the ship, out of their reach, heals to
    // full.
    player->Wait(zone.respawnTime);
    EXPECT_EQ(Ship().HealthSystem().CurrentHealth(), Ship().HealthSystem().MaxHealth());
    PutShipAt(PlaceOf(zone));
    // KilledCount runs on across respawns, so the second victory shows as twice the number of
    // ships.
    ASSERT_TRUE(player->WaitUntil([&] { return zone.KilledCount() == 2 * ships; }, 30));
    player->Wait(5);
    EXPECT_EQ(Coins(), coins + 2 * ships * prize.currencyRewards[0].Count);
    EXPECT_TRUE(AreAdvertsFree());
}

TEST_F(PirateWorldTest, PiratesGiveUpPastTheirLeash) {
    StartAmongPirates();
    EnemySpawner& zone = *Zones().front();
    const EnemyMoveController& pirate = zone.Enemies()[0]->EnemyMoveController();
    // Noted before the ship comes near, while the pirate still lies at its starting place.
    const Vec2 anchorage = PlaceOf(pirate);
    // Pirates that cannot be sunk make sure that the battle ends through distance and not through
    // a victory.
    for (const auto& enemy : zone.Enemies()) enemy->HealthSystem().SetCanBeDamaged(false);

    PutShipAt(PlaceOf(zone) - Vec2(0, 280));
    player->Wait(1);
    EXPECT_TRUE(pirate.IsChasing());
    player->Sail(PointOutside(zone));
    player->Wait(12);

    EXPECT_LT(glm::distance(PlaceOf(pirate), anchorage), 50);
    EXPECT_FALSE(Ship().PlayerGun().IsInBattle());
    EXPECT_TRUE(AreAdvertsFree());
}

TEST_F(PirateWorldTest, AShipSunkInMidBattleWakesAtItsLastPortWithNothingLost) {
    // The levels stand for length, height and speed. The height of 99 is far past the top and gets
    // clamped, which is why the wreck below must show its last cabin.
    StartAmongPirates([](SaveGame& save) { save.UpgradeLevels = {3, 99, 1}; });
    const Vec2 port = PlaceOf(*SceneObject::FindAll<SavePosition>().at(1));
    PutShipAt(port);
    // Long enough for a gift that floats there to be paid.
    player->Wait(4);
    EnemySpawner& zone = *Zones().back();
    // The pirates survive, so no reward can alter the coins that are compared later, and the ship
    // is bound to lose.
    for (const auto& enemy : zone.Enemies()) enemy->HealthSystem().SetCanBeDamaged(false);

    // The second round shows that the gun and the wreck work again.
    for (int round = 0; round < 2; ++round) {
        PutShipAt(PlaceOf(zone));
        // Read again in each round, so that a loss in the second cannot hide behind the first.
        const auto belongings = std::tuple(Coins(), Cargo(), GameSaver::Save().UpgradeLevels);
        ASSERT_TRUE(player->WaitUntil([] { return Ship().PlayerGun().IsInBattle(); }, 1));
        EXPECT_FALSE(AdShower::CanShowInterstitial());
        ASSERT_TRUE(player->WaitUntil([] { return Ship().HealthSystem().IsDead(); }, 30));
        // Death itself must end the battle's hold on adverts, before the ship wakes at the port.
        EXPECT_TRUE(AreAdvertsFree());

        const auto& wreck = *All<PlayerDeathAnimation>().front();
        const std::size_t segments = Ship().ShipResizer().ShipMiddleParts().size();
        // The hull breaks in the middle, and each half also has its end part. With an odd number
        // the extra segment goes to the front: 5 segments give 1 + 2 = 3 parts behind and 1 + 3 =
        // 4 ahead.
        EXPECT_EQ(wreck._backRoot->GetAllInChildren<ShipPart>().size(), 1 + segments / 2);
        EXPECT_EQ(wreck._frontRoot->GetAllInChildren<ShipPart>().size(), 1 + segments - segments / 2);
        EXPECT_TRUE(wreck._cabins.back()->IsActive());

        ASSERT_TRUE(player->WaitUntil([] { return !Ship().HealthSystem().IsDead(); }, 10));
        player->Wait(2);
        EXPECT_THAT(test::VisibleTexts(), testing::Contains(testing::HasSubstr("Cargo saved")));
        EXPECT_LT(glm::distance(PlaceOf(Ship()), port), 1);
        EXPECT_EQ(std::tuple(Coins(), Cargo(), GameSaver::Save().UpgradeLevels), belongings);
        // At the port, far from the pirates.
        EXPECT_TRUE(AreAdvertsFree());
    }

    Restart();
    EXPECT_LT(glm::distance(PlaceOf(Ship()), port), 1);
}

TEST_F(PirateWorldTest, TheShipStartsOnlyAtASavePointThatIsOpen) {
    Start(SkipTutorial);
    EXPECT_EQ(PlaceOf(Ship()), START_POINT);
    const auto isClouded = [](SavePosition& point) { return point.Object().GetInParents<CloudPack>() != nullptr; };
    // Kept as plain coordinates, because the point itself belongs to the game that the next Start
    // replaces.
    const Vec2 clouded = PlaceOf(Nearest<SavePosition>(isClouded));

    Start([&](SaveGame& save) { save.LastPosition = {clouded.x, clouded.y}; });
    EXPECT_FALSE(isClouded(Nearest<SavePosition>()));
    EXPECT_EQ(PlaceOf(Ship()), PlaceOf(Nearest<SavePosition>()));

    // NaN compares as false with every number, so no save point can count as nearest to it, and
    // the ship must fall back to the starting point.
    GameSaver::Save().LastPosition.X = std::numeric_limits<float>::quiet_NaN();
    Ship().Object().Require<PlayerPositionLoader>().LoadPosition(true);
    EXPECT_EQ(PlaceOf(Ship()), START_POINT);
}

TEST_F(PirateWorldTest, AGameSavedOnTheOtherContinentGoesOnThere) {
    StartAmongPirates();
    const Vec2 port = PlaceOf(*All<SavePosition>().back());
    Start([&](SaveGame& save) { save.LastPosition = {port.x, port.y}; });
    player->Wait(5);

    EXPECT_EQ(PlaceOf(Ship()), port);
    // Comparing the two flags checks both sides at once: Europe's markers are on and all the
    // others are off.
    for (const auto& marker : All<ContinentMarker>())
        EXPECT_EQ(marker->IsActive(), marker->Continent() == ContinentCloudsManager::Continent::Europe);
}

TEST_F(PirateWorldTest, FiftyKillsLeaveTheNumberOfObjectsFlat) {
    StartAmongPirates();
    EnemySpawner& zone = *Zones().front();
    zone.respawnTime = 5;
    Ship().HealthSystem().SetCanBeDamaged(false);
    PutShipAt(PlaceOf(zone));
    // The number is a total since the zone began, not a further amount, so calls must come with
    // rising values.
    const auto countAfter = [&](int kills) {
        EXPECT_TRUE(player->WaitUntil([&] { return zone.KilledCount() >= kills; }, 600));
        return CountObjects(zone);
    };

    // By then the pools hold what a battle needs, give or take a shell.
    const std::size_t early = countAfter(20);
    // From 20 to 70 makes the fifty kills. A single object leaked per kill would add 50 and break
    // the margin of 20.
    EXPECT_LE(countAfter(70), early + 20);
}

}  // namespace
}  // namespace game
