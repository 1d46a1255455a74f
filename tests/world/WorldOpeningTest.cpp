/*
 * Plays the opening of the clouds over the world: which can be paid for next, what a new game
 * records, and how the reward reaches the purse. The tests set up a save, open a cloud by payment,
 * cargo or a direct call, then interrupt the effects with restarts, adverts or a loss of focus.
 * Whatever the interruption, the reward has to arrive in full and once. The cargo tests at the end
 * use a cloud that is paid for with goods over several trips.
 */
#include "clients/adverts/PlaceholderCard.h"
#include "content/rewards/RewardScreens.h"
#include "content/tables/WorldTables.h"
#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/ContainersManager.h"
#include "core/currency/CurrencyHolder.h"
#include "core/loaders/MultipleResourcesLoader.h"
#include "core/loaders/ResourceLoader.h"
#include "engine/render/OutlineRenderer.h"
#include "offers/adverts/ShowInterstitialOnIdleState.h"
#include "offers/rewards/CoinsAnimation.h"
#include "tests/pilot/GameTest.h"
#include "world/clouds/CloudEffects.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudUnlockFromMultipleLoader.h"
#include "world/clouds/CloudsSaver.h"
#include "world/opening/WorldOpenProgressbarUI.h"
#include "world/opening/WorldPartOpenProcessHolder.h"

namespace game {
namespace {

using namespace engine;
using namespace test;
using content::Tables;

class WorldOpeningTest : public GameTest {
protected:
    static const content::PartRow& Home() { return Tables().parts.front(); }
    static int Reward() { return Home().asset->UnlockReward(); }
    static CloudPack& CloudOf(const content::CloudRow& row) { return *Ref<CloudPack>(CloudPack::Find(row.name)); }

    /// A new game in which only the home coast's first cloud is closed.
    void StartBeforeLastCloud(int coins = 0, bool isRated = false) {
        Start([&](SaveGame& save) {
            // The whole save is replaced, so this must come before the tutorial is skipped and the
            // clouds are added.
            save = {.MoneyCount = coins, .RateUsWasShowed = isRated};
            SkipTutorial(save);
            // A cloud that follows no other is recorded as closed, and all the rest as open.
            for (const auto& cloud : Home().clouds) save.CloudsData.push_back({cloud.id, !cloud.after.empty()});
        });
    }
};

TEST_F(WorldOpeningTest, EveryCloudBecomesPayableInTurnAndEveryRewardDividesAmongTheCoins) {
    Start(SkipTutorial);
    std::vector<Ref<CloudPack>> closed = All<CloudPack>();
    // The empty name stands for no predecessor, so clouds that follow none are payable from the
    // start.
    std::set<std::string> open{""};
    while (!closed.empty()) {
        for (const auto& cloud : closed) {
            // The row is found by the place the cloud covers, which also ties the shape in the
            // world to the tables.
            const content::CloudRow& row = *Tables().CloudOver(Flat(cloud->_cloudMainShape->WorldBounds().center));
            // Ready exactly when its predecessor is open: one ready too early fails here just as
            // one ready too late.
            ASSERT_EQ(cloud->IsReadyForUnlock(), open.contains(row.after)) << cloud->Object().Name();
        }
        const auto next = std::ranges::find_if(closed, &CloudPack::IsReadyForUnlock);
        ASSERT_NE(next, closed.end());
        open.insert((*next)->Object().Name());
        (*next)->Unlock();
        closed.erase(next);
    }

    // Time for the coins still in flight to land. The sum is exact only if no reward leaves a
    // remainder when split among them.
    player->Wait(8);
    int rewards = 0;
    for (const content::PartRow& part : Tables().parts) rewards += part.asset->UnlockReward();
    EXPECT_EQ(Coins(), rewards);
}

TEST_F(WorldOpeningTest, ANewGameRecordsEveryCloudAsClosedWithNothingPaid) {
    Start(SkipTutorial);
    const auto clouds = All<CloudPack>();
    ASSERT_FALSE(clouds.empty());
    for (const auto& cloud : clouds) {
        const CloudData* record = GameSaver::Save().CloudsData.Find(cloud->ID);
        ASSERT_NE(record, nullptr) << cloud->Object().Name();
        EXPECT_FALSE(record->IsUnlocked) << cloud->Object().Name();
        EXPECT_EQ(record->MoneyCount, 0) << cloud->Object().Name();
        EXPECT_EQ(cloud->MoneyHolder().CurrencyCount(), 0) << cloud->Object().Name();
        EXPECT_EQ(cloud->ResourceLoader().CurrentCount(), 0) << cloud->Object().Name();
    }
}

TEST_F(WorldOpeningTest, TheLastCloudDissolvesFillsTheBarAndPaysTheRewardOnce) {
    StartBeforeLastCloud(1000);
    CloudPack& cloud = CloudOf(Home().clouds.front());
    const auto& count = cloud.CurrentSaver()->Object().Require<WorldPartOpenProcessHolder>();
    ASSERT_TRUE(cloud.HasPort);
    // Two points are missing for one closed cloud, because its port counts as well.
    EXPECT_EQ(count.PointsCount(), count.TotalPointsCount() - 2);

    player->Sail(cloud.ResourceLoader().Object());
    ASSERT_TRUE(player->WaitUntil([&] { return cloud.IsUnlocked(); }, 10));
    const int left = 1000 - cloud.UnlockCost();
    const SceneObject& dissolve = *CloudDisolveEffect::Instance->_visualRoot;
    player->Wait(1);
    EXPECT_TRUE(dissolve.IsActive());
    EXPECT_THAT(VisibleTexts(), testing::Contains(Home().name + " progress:"));
    // While the cloud dissolves only the price has gone; the reward follows the bar.
    EXPECT_EQ(Coins(), left);

    player->Wait(8);
    EXPECT_FALSE(dissolve.IsActive());
    EXPECT_EQ(Coins(), left + Reward());
    // A reward paid again at the next start would show after this second wait.
    Restart();
    player->Wait(8);
    EXPECT_EQ(Coins(), left + Reward());
}

TEST_F(WorldOpeningTest, TheBarFillsAndPaysOnUnderTheAdvertThatTheLastCloudBrings) {
    StartBeforeLastCloud(0, true);
    Nearest<ShowInterstitialOnIdleState>().SetIsDoingSomething(true);
    player->Wait(15);
    CloudPack& cloud = CloudOf(Home().clouds.front());
    // Raising the event opens the cloud without a payment, so the coins counted later are the
    // reward alone.
    cloud.ResourceLoader().OnResourcesLoaded.Raise();
    ASSERT_TRUE(cloud.IsUnlocked());
    ASSERT_TRUE(player->WaitUntil([] { return IsShown(clients::PlaceholderCard::BUTTON_NAME); }, 2));
    // The advert stops the game's time, so the bar and the coins have to run on a time that goes
    // on regardless.
    ASSERT_EQ(Time::Scale(), 0);
    const SceneObject& bar = *WorldOpenProgressbarUI::Instance->_mainRootObject;
    EXPECT_TRUE(bar.IsActive());

    EXPECT_TRUE(player->WaitUntil([&] { return !bar.IsActive(); }, 8));
    EXPECT_TRUE(player->WaitUntil([&] { return Coins() == Reward(); }, 4));
    // Still up, which shows that the reward came underneath it and not after it.
    EXPECT_TRUE(IsShown(clients::PlaceholderCard::BUTTON_NAME));
    EXPECT_EQ(Time::Scale(), 0);
    player->Tap(clients::PlaceholderCard::BUTTON_NAME);
    // Closing the advert sets time going again, and nothing may be paid a second time.
    player->Wait(8);
    EXPECT_EQ(Coins(), Reward());
}

TEST_F(WorldOpeningTest, TheRewardIsPaidExactlyOnceWheneverFocusIsLost) {
    // The moments fall before, during and between the stages of the effect, each of which could
    // drop the reward or pay it twice.
    for (const double moment : {0.0, 1.0, 2.1, 2.7, 3.3}) {
        SCOPED_TRACE(moment);
        StartBeforeLastCloud();
        CloudOf(Home().clouds.front()).Unlock();
        player->Wait(moment);
        player->Away(5);
        // The save must hold the full reward as soon as focus is lost, even if the coins have not
        // landed, for the game may not come back.
        EXPECT_EQ(GameSaver::Save().MoneyCount, Reward());
        player->Wait(8);
        EXPECT_EQ(Coins(), Reward());
    }
}

TEST_F(WorldOpeningTest, ABurstCutShortByAnotherPaysAtOnceAndNeitherPaysItsRemainder) {
    Start(SkipTutorial);
    // Whole multiples of the coins in a burst; the 1 added in each call is the remainder that is
    // not paid, so 7 to a coin plus 1 over pays 7 to a coin.
    constexpr int FIRST = 7 * content::BURST_COINS, SECOND = 100 * content::BURST_COINS;
    for (const double moment : {0.2, 1.4}) {
        const int coins = Coins();
        CoinsAnimation::Instance->PlayAnimFromWorld(Ship().Object().Position(), FIRST + 1, true, true);
        player->Wait(moment);
        // Not all has landed yet, which proves that the next burst really cuts this one short.
        EXPECT_LT(Coins(), coins + FIRST);
        CoinsAnimation::Instance->PlayAnimFromWorld(Ship().Object().Position(), SECOND + 1, true, true);
        // The second burst settles the rest of the first at once, before any of its own coins
        // arrive.
        EXPECT_EQ(Coins(), coins + FIRST);
        player->Wait(4);
        EXPECT_EQ(Coins(), coins + FIRST + SECOND);
    }
}

class CargoCloudTest : public WorldOpeningTest {
protected:
    static CloudUnlockFromMultipleLoader& Unlocker() { return *All<CloudUnlockFromMultipleLoader>().at(0); }
    static CloudPack& Cloud() { return Unlocker().Object().Require<CloudPack>(); }
    static const Price& Lines() { return Unlocker().loader->ResourcesFilter(); }

    void SetUp() override {
        StartInOpenWorld();
        // The first start is needed to read the cloud's id from the world. The second puts that
        // cloud's record back to its defaults, closed and with nothing paid, while the others stay
        // open.
        Start([id = Cloud().ID](SaveGame& save) {
            *save.CloudsData.Find(id) = {id};
            save.MoneyCount = 100000;
        });
    }

    void DeliverOneHold() {
        ContainersManager& hold = Ship().ContainerManager();
        while (hold.HasEmptyPlaces())
            hold.GetEmptyPlace()->PlaceObject(ContainersBuffer::GetContainer(Lines()[0]->ResourceType));
        player->ClearScreen();
        // The ship is set opposite the cloud's visible body, mirrored through the cloud's own
        // place: with the cloud at 100 and the body at 130 it starts from 70.
        PutShipAt(2.f * PlaceOf(Cloud()) - Flat(Cloud()._visualRoot->Position()));
        player->Sail(Unlocker().loader->Object());
        // The loader switches off when all is paid; a hold that does not suffice just uses up the
        // eight seconds.
        player->WaitUntil([] { return !Unlocker().loader->IsActiveAndEnabled(); }, 8);
    }
};

TEST_F(CargoCloudTest, IsPaidAcrossARestartAndStaysOpenIfFocusIsLostBeforeItHasDissolved) {
    DeliverOneHold();
    const std::vector<int> paid = PaidCounts(Lines());
    // The payment must have begun but not be complete, or the restart would have no partial count
    // to keep.
    ASSERT_GT(paid[0], 0);
    ASSERT_FALSE(IsPaid(Lines()));
    Restart();
    EXPECT_EQ(PaidCounts(Lines()), paid);

    // The limit on trips turns a payment that never completes into a failed check instead of an
    // endless loop.
    for (int trips = 0; !IsPaid(Lines()) && trips < 20; ++trips) DeliverOneHold();
    // All is paid, yet the cloud opens only once it has dissolved. Losing focus in between has to
    // open it at once, so that the cargo is not spent for nothing.
    ASSERT_FALSE(Cloud().IsUnlocked());
    player->Away(1);
    EXPECT_TRUE(Cloud().IsUnlocked());
    Restart();
    EXPECT_TRUE(Cloud().IsUnlocked());
    EXPECT_FALSE(Unlocker().loader->Object().IsActive());
}

}  // namespace
}  // namespace game
