/*
 * Plays the game with rows of port data and checks building sites, port levels and city levels,
 * both in the live scene and in the save. A test picks a row by its properties, starts with
 * StartOff, then pays through a resource loader or forces the step. Restart in between shows
 * whether the record alone rebuilds the same scene. Objects are looked up anew through Of(row)
 * after a restart, since the ones from the run before belong to a scene that is gone.
 */
#include "content/zones/PayZones.h"
#include "core/levels/UpgradableCity.h"
#include "tests/core/PortsTest.h"

namespace game {
namespace {

using namespace engine;
using content::PortRow;
using test::Coins;
using test::Ship;
using testing::Contains;
using testing::EndsWith;

class BuildingsAndLevelsTest : public test::PortsTest {
protected:
    // The port must need no building, so that its levels are on offer from the start. With more
    // than one entry in levels there is still a next level after the first upgrade, which the "lvl
    // 3:" check relies on.
    static PortRow FirstWithLevels() {
        return RowWhere([](const PortRow& row) { return !row.NeedsBuilding() && row.levels.size() > 1; });
    }
    // The first zone stands for the whole port: it trades when the object of that zone's player
    // trigger is active.
    static bool IsTrading(const PortRow& row) { return Of(row).PortZones()[0]->PlayerTrigger().Object().IsActive(); }
    // Lists the active direct children of "Town" in child order, so two calls can be compared as
    // whole lists, before and after a restart.
    static std::vector<std::string> ShownScenery(const PortRow& row) {
        std::vector<std::string> names;
        for (const SceneObject* child : Of(row).Object().FindBelow("Town")->Children()) {
            if (child->IsActive()) names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(BuildingsAndLevelsTest, ASiteTakesItsLinesInTurnAndKeepsAPartPaymentUntilItIsBuilt) {
    const PortRow row = FirstSite();
    StartOff(row, OpenGifts);
    EXPECT_FALSE(IsTrading(row));
    EXPECT_FALSE(Of<PortUpgradeSystem>(row).ResourceLoader().Object().IsActive());

    std::vector<InputResourceType> paid;
    Of<BuildableObject>(row).ResourceLoader().OnResourceGetted.Add(
        &Ship(), [&](LoadableResourceData& line) { paid.push_back(line.InputResType); });
    // Two containers are fewer than the first line asks for, so the site cannot be finished here
    // and a part payment remains.
    Stow(row.build[0].ResourceType, 2);
    MoorAt(Of<BuildableObject>(row).ResourceLoader());
    ASSERT_TRUE(player->WaitUntil([&] { return paid.size() == 6; }, 5));
    using enum InputResourceType;
    // The lines take turns while both can be served: container, coins, container, coins. Then the
    // hold is empty, and the coins carry on alone instead of waiting for the other line.
    EXPECT_EQ(paid, std::vector({Resources, Currency, Resources, Currency, Currency, Currency}));

    // The coins are measured at the wallet, so the count restored after the restart must equal
    // what the player really lost: 2 containers and the spent coins.
    const int spent = FORTUNE - Coins();
    Restart();
    EXPECT_EQ(PaidCounts(Of<BuildableObject>(row).ResourcesToLoad()), std::vector({2, spent}));
    EXPECT_THAT(test::VisibleTexts(), Contains(fmt::format("2/{}", row.build[0].TargetCount)));

    PayInFull(Of<BuildableObject>(row).ResourceLoader());
    // The record and the log line are checked before any waiting, so the building counts as saved
    // at the moment it is paid. Trading is given three seconds to open.
    EXPECT_TRUE(GameSaver::Save().BuildableObjectsSave.Find(row.site.name)->IsBuilded);
    EXPECT_THAT(log, Contains(EndsWith("Builded " + row.site.name)));
    player->Wait(3);
    EXPECT_TRUE(IsTrading(row));
    EXPECT_TRUE(Of<PortUpgradeSystem>(row).ResourceLoader().Object().IsActive());
    // Containers come out of the hold, so the coin line build[1] is the whole cost to the wallet.
    // Any further coin missing here would have gone to the upgrade zone.
    EXPECT_EQ(Coins(), FORTUNE - row.build[1].TargetCount) << "a zone that opens under the ship takes nothing unasked";
    // A slight push of the stick, released after three frames, is enough for the upgrade zone to
    // start taking. The last line of its price is then above 0.
    player->Stick({0.01f, 0});
    player->Frames(3);
    player->Release();
    player->Wait(1);
    EXPECT_GT(Of<PortUpgradeSystem>(row).NextLevelPrice().back()->CurrentCount, 0);

    Restart();
    EXPECT_TRUE(IsTrading(row));
}

TEST_F(BuildingsAndLevelsTest, APartPaymentIsSavedWhenItsObjectIsSwitchedOff) {
    const PortRow site = FirstSite(), port = FirstWithLevels();
    StartOff(site);
    // The counts are raised directly, with no ship or payment taking part. Switching the two
    // objects off must then bring the 1 and the 2 into their records.
    Of<BuildableObject>(site).ResourcesToLoad()[0]->IncreaseCount(1);
    Of<PortUpgradeSystem>(port).NextLevelPrice()[0]->IncreaseCount(2);
    Of(site).Object().SetActive(false);
    Of(port).Object().SetActive(false);
    EXPECT_EQ(GameSaver::Save().BuildableObjectsSave.Find(site.site.name)->RecourceCounts[0], 1);
    EXPECT_EQ(GameSaver::Save().UpgradableObjectsSave.Find(port.site.name)->RecourceCounts[0], 2);
}

TEST_F(BuildingsAndLevelsTest, ASiteThatHasNotLoadedYetLeavesItsRecordAlone) {
    GameSaver::Save().BuildableObjectsSave.FindOrAdd({"Pier"}).IsBuilded = true;
    // The object is switched off right after it is made, before a frame has run, so it still holds
    // its initial unbuilt state. Writing that state on being switched off would overwrite the
    // built flag set above.
    Spawn([](SceneObject& object) {
        object.Add<UnlockableBuildableObject>();
        object.Add<BuildableObject>()._uniqueID = content::IdOf(object.AddChild("Pier"));
    }).SetActive(false);
    EXPECT_TRUE(GameSaver::Save().BuildableObjectsSave.Find("Pier")->IsBuilded);
}

TEST_F(BuildingsAndLevelsTest, ASiteWithNothingToBuildCanStillBeCompleted) {
    auto& site = Spawn([](SceneObject& object) {
                     object.Add<BuildableObject>()._uniqueID = content::IdOf(object.AddChild("Jetty"));
                 }).Require<BuildableObject>();
    // A site without lines to pay stays uninitialized even after its frames. Forcing it still
    // makes it built for this run, but no record is added under its name.
    Frames();
    EXPECT_FALSE(site.IsInitialized());
    site.ForceCompleteBuilding();
    EXPECT_TRUE(site.IsBuilded());
    EXPECT_EQ(GameSaver::Save().BuildableObjectsSave.Find("Jetty"), nullptr);
}

TEST_F(BuildingsAndLevelsTest, ALevelBringsBetterTradeAndAQuarterAndTheNextNeedsANewStop) {
    const PortRow row = FirstWithLevels();
    StartOff(row);
    // The values of the first level serve as the baseline. The checks below ask for more than
    // these and not for fixed numbers, so they hold when the port data is rebalanced.
    const int price = Of(row).SellZones()[0]->Cost(), places = Of(row).BuyZones()[0]->ContainerManager().PlacesCount();
    const auto scenery = ShownScenery(row);
    EXPECT_THAT(test::VisibleTexts(), Contains("lvl 2:"));

    PayInFull(Of<PortUpgradeSystem>(row).ResourceLoader());
    player->Wait(3);
    EXPECT_THAT(log, Contains(EndsWith("Upgraded " + row.site.name + " to level 2")));
    // The price of the next level starts from nothing: what was paid for level 2 is not carried
    // over into it.
    EXPECT_THAT(PaidCounts(Of<PortUpgradeSystem>(row).NextLevelPrice()), testing::Each(0));

    // The first pass looks at the scene as the upgrade left it, the second at the one rebuilt from
    // the save by the Restart that ends the first. The second pass restarts too, so the upgrade
    // system is fetched only after the loop.
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        EXPECT_GT(Of(row).SellZones()[0]->Cost(), price);
        EXPECT_GT(Of(row).BuyZones()[0]->ContainerManager().PlacesCount(), places);
        EXPECT_EQ(ShownScenery(row).size(), scenery.size() + 1);
        EXPECT_THAT(test::VisibleTexts(), Contains("lvl 3:"));
        Restart();
    }

    auto& levels = Of<PortUpgradeSystem>(row);
    while (!levels.IsMaxLevelAchieved()) levels.ForceUpgrade();
    // At the top there is no step left: GoNextLevel reports false and the loader's object is off,
    // so no pay zone remains.
    EXPECT_FALSE(levels.GoNextLevel());
    EXPECT_FALSE(levels.ResourceLoader().Object().IsActive());
}

TEST_F(BuildingsAndLevelsTest, RecordsOutOfRangeLeaveAPortThatCanBePlayed) {
    const PortRow row = FirstWithLevels();
    // Starts a new game whose only upgrade record is the given one. The reference belongs to that
    // run and must not be used after the next call.
    const auto levelFrom = [&](UpgradableObjectData record) -> PortUpgradeSystem& {
        StartOff(row, [&](SaveGame& save) { save.UpgradableObjectsSave = {record}; });
        return Of<PortUpgradeSystem>(row);
    };
    // Level 99 is cut to the number of entries in levels, which is the highest index, because the
    // index counts upgrades done. Level -3 and the counts of -5 are read as a port that has paid
    // nothing.
    EXPECT_EQ(levelFrom({row.site.name, 99}).CurrentLevelIndex(), std::ssize(row.levels));
    EXPECT_THAT(PaidCounts(levelFrom({row.site.name, -3, {-5, -5, -5}}).NextLevelPrice()), testing::Each(0));

    // The surplus must not spill into later levels: one payment leads from index 0 to index 1 and
    // no further.
    PortUpgradeSystem& overpaid = levelFrom({row.site.name, 0, {FORTUNE, FORTUNE, FORTUNE}});
    PayInFull(overpaid.ResourceLoader());
    EXPECT_EQ(overpaid.CurrentLevelIndex(), 1);
}

TEST_F(BuildingsAndLevelsTest, APortThatWasHiddenWhileItWaitedStillGetsItsLevels) {
    const PortRow row = FirstSite();
    StartOff(row);
    // The port is hidden for a moment while its site is unbuilt. If it gave up waiting at that
    // point, completing the site afterwards would never switch its upgrade loader on.
    Of(row).Object().SetActive(false);
    player->Frames();
    Of(row).Object().SetActive(true);
    Of<BuildableObject>(row).ForceCompleteBuilding();
    player->Frames(2);
    EXPECT_TRUE(Of<PortUpgradeSystem>(row).ResourceLoader().Object().IsActive());
}

TEST_F(BuildingsAndLevelsTest, ACityRaisesItsPortForFreeAndLooksTheSameAfterARestart) {
    const PortRow row = RowWhere([](const PortRow& port) { return !port.cityLevels.empty(); });
    StartOff(row);
    // Payment goes to the city alone. The port's own level must follow to 1 and be saved under the
    // port's name, or it would fall back after a restart.
    PayInFull(Of(row).Object().Parent()->Require<UpgradableCity>().ResourceLoader());
    EXPECT_EQ(Of<PortUpgradeSystem>(row).CurrentLevelIndex(), 1);
    EXPECT_EQ(GameSaver::Save().UpgradableObjectsSave.Find(row.site.name)->CurrentLevel, 1);

    const auto scenery = ShownScenery(row);
    EXPECT_THAT(scenery, testing::AllOf(Contains("Downtown 2"), testing::Not(Contains("Downtown 1"))));
    Restart();
    EXPECT_EQ(ShownScenery(row), scenery);

    // The quarter of the level before stays, and so does the removal of the one before that.
    Of(row).Object().Parent()->Require<UpgradableCity>().ForceUpgrade();
    const auto grown = ShownScenery(row);
    EXPECT_THAT(grown,
                testing::AllOf(Contains("Downtown 2"), Contains("Downtown 3"), testing::Not(Contains("Downtown 1"))));
    Restart();
    EXPECT_EQ(ShownScenery(row), grown);
}

TEST_F(BuildingsAndLevelsTest, APortOpensByItselfOnceItsNeighboursStand) {
    const PortRow row = RowWhere([](const PortRow& port) { return port.builtAfter.size() == 2; });
    // Of the two neighbours the first is already built in the save, so the second is the one thing
    // the port still waits for.
    StartOff(row, [&](SaveGame& save) { save.BuildableObjectsSave.FindOrAdd({row.builtAfter[0]}).IsBuilded = true; });
    player->Wait(1);
    EXPECT_FALSE(IsTrading(row));
    // The site offers nothing to pay for, since it is completed by its neighbours and not by the
    // ship.
    EXPECT_FALSE(Of<BuildableObject>(row).ResourceLoader().Object().IsActive());

    PayInFull(PortNamed(row.builtAfter[1]).Object().Require<BuildableObject>().ResourceLoader());
    player->Wait(1);
    EXPECT_TRUE(IsTrading(row));
    EXPECT_FALSE(Of(row).Object().FindBelow("Building site")->IsActive());
    EXPECT_THAT(log, Contains(EndsWith("Builded " + row.site.name)));

    // Standing when the game starts is nothing to report or to show an advert for.
    const std::size_t linesBefore = log.size();
    Restart();
    player->Wait(3);
    EXPECT_TRUE(IsTrading(row));
    // The log runs on across Restart, and the first run has already written the "Builded" line.
    // Only lines added since then tell what the restart itself reported.
    const std::vector<std::string> since(log.begin() + std::ptrdiff_t(linesBefore), log.end());
    EXPECT_THAT(since, testing::Not(Contains(EndsWith("Builded " + row.site.name))));
    EXPECT_THAT(since,
                testing::Not(Contains(testing::AnyOf("Can't Show Interstitial", "Trying to show interstitial"))));
}

}  // namespace
}  // namespace game
