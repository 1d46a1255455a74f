/*
 * Takes the ship to places that offer a reward for a video and checks what is paid, when, and how
 * often. Each method that reaches an offer starts its own world and returns the button, a gauge to
 * read and the amount promised. One parameterised test runs all of them against a finished, a
 * skipped and an unready video; the tests after it reuse them for rules of single offers, such as
 * rests, quits and full holds. Starting again replaces the world, so objects are looked up anew
 * after every start.
 */
#include "clients/adverts/PlaceholderCard.h"
#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/ContainersManager.h"
#include "core/currency/CurrencyHolder.h"
#include "core/ports/PortBuyZone.h"
#include "core/transfer/ObjectsMover.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/adverts/AdShower.h"
#include "offers/cargo/FillPortByRVLogic.h"
#include "offers/coins/ChestMultiplier.h"
#include "offers/coins/GoldenChestLogic.h"
#include "offers/coins/NoCurrencyViews.h"
#include "offers/coins/NoMoneyBoxLogic.h"
#include "offers/coins/NoMoneyBoxSpawner.h"
#include "offers/tanker/IdleConverterRVShipOffer.h"
#include "offers/tanker/ShipLocalMoving.h"
#include "offers/tanker/TankerLogic.h"
#include "presentation/camera/NearCameraZone.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/GameTest.h"
#include "tests/pilot/driver/Saves.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/GlobalCloudsList.h"
#include "world/production/IdleConverter.h"

namespace game {
namespace {

using namespace engine;
using namespace test;
using clients::PlaceholderCard;
using testing::Contains;

/// An offer that is on the screen.
struct Offered {
    std::string button;
    /// Reads the figure that the video raises.
    std::function<int()> gauge;
    // How much the gauge should rise by once the video has been watched to its end.
    int promised = 0;
};

// The methods that reach an offer are public because the test cases below name them through member
// pointers from outside the class.
class OffersTest : public GameTest {
public:
    Offered AtGoldenChest() {
        // Belongs to the world that SetUp() booted and is used only for its cloud's id; after the
        // start the chest has to be found again.
        auto& chest = First<GoldenChestLogic>();
        StartWithFirstCloudsOpen(chest.Clouds()->ID);
        StopIn(*First<GoldenChestLogic>()._playerTrigger);
        return {"Golden chest video", Coins, First<GoldenChestLogic>().CoinsCount()};
    }

    Offered AtBox() {
        const int price = RunOutAtCloud();
        // The box promises twice the price of the cloud where the coins ran out: 300 for a cloud
        // that costs 150.
        return {"Box video", Coins, 2 * price};
    }

    Offered AtCoinsButton() {
        RunOutAtCloud();
        return {"Coins video", Coins, First<NoCurrencyButtonView>().reward};
    }

    Offered AtRefill() {
        StartWithEmptyLargeShip();
        auto& zone = *First<FillPortByRVLogic>().Object().GetInParents<PortBuyZone>();
        ContainersManager& storage = zone.ContainerManager();
        // Keeps the port from refilling by itself, which would raise the gauge without any video.
        zone.ChangeRespawnTime(1e6);
        StopIn(zone.PlayerTrigger());
        // The large empty ship drains the port here. This is an EXPECT because a fatal ASSERT
        // returns no value and so cannot be used in a method that returns an Offered.
        EXPECT_TRUE(player->WaitUntil([&] { return !storage.HasContainers(); }, 30));
        Settle();
        // The offer names the full storage: with 12 places the text looked for is "12/12".
        EXPECT_THAT(VisibleTexts(), Contains(fmt::format("{0}/{0}", storage.PlacesCount())));
        // The gauge holds a reference to this storage, so it must not be read after a restart. The
        // storage is empty by now, so the number promised is its whole capacity.
        return {"Refill video", [&storage] { return storage.ContainersTotalCount(); }, storage.EmptyPlacesCount()};
    }

    Offered AtConverter() {
        // Starts without coins and with an empty hold, so the cargo counted later is what the
        // offer gave.
        StartWithEmptyLargeShip(0);
        auto& offer = First<IdleConverterRVOffer>();
        StopIn(offer.Object().GetInParents<IdleConverter>()->OutputZone().PlayerTrigger());
        return {"Cargo video", Cargo, offer.ContainerCountToAdd()};
    }

    Offered AtTanker() {
        StartWithEmptyLargeShip(0);
        ComeAlongsideTanker();
        return {"Cargo video", Cargo, First<IdleConverterRVShipOffer>().ContainerCountToAdd()};
    }

    Offered AtShipyard() {
        Start(SkipTutorial);
        Settle();
        player->Tap("Upgrades");
        player->Wait(1);
        // Adds up two levels, so the gauge rises by 1 whichever of the two the free upgrade
        // raises.
        return {"Upgrade video",
                [] { return Ship().UpgradeSystem().LengthLevel() + Ship().UpgradeSystem().SpeedLevel(); }, 1};
    }

protected:
    void SetUp() override { Boot(); }

    // The reference lives only as long as the current world, so call this again after each start.
    template <class T>
    static T& First() {
        return *All<T>().at(0);
    }
    static int Cargo() { return Ship().ContainerManager().ContainersTotalCount(); }
    static bool CanTap(std::string_view name) { return pilot::SightOf(name).pixel.has_value(); }

    /// Lets buttons appear and a video load, and keeps interstitials out of the way.
    void Settle() {
        AdShower::IncrementLockCounter(1);
        player->Wait(3);
    }

    // Setting the ship down is not enough: the offer's button and its video need the pause in
    // Settle() before a tap can work.
    void StopIn(const Component& zone) {
        PutShipAt(PlaceOf(zone));
        Settle();
    }

    void StartWithFirstCloudsOpen(int lastId) {
        Start([=](SaveGame& save) {
            SkipTutorial(save);
            // Opens ids 1 up to and including lastId; with 3, clouds 1, 2 and 3 are open and the
            // fourth is the next to pay for.
            for (int id = 1; id <= lastId; ++id) save.CloudsData.FindOrAdd({id}).IsUnlocked = true;
        });
    }

    void StartWithEmptyLargeShip(int coins = 100000) {
        Start([coins, finish = pilot::FinishedWorld()](SaveGame& save) {
            // Runs first, so that the cargo and coins set after it override whatever the finished
            // world brings.
            finish(save);
            save.ContainersData = {};
            save.MoneyCount = coins;
        });
    }

    /// Returns the cloud's price.
    int RunOutAtCloud() {
        StartWithFirstCloudsOpen(1);
        // Leaves out spawners whose trigger is inactive, so the ship goes to a cloud that can be
        // paid for now.
        auto& spawner = Nearest<NoMoneyBoxSpawner>([](auto& each) { return each.playerTrigger->Object().IsActive(); });
        StopIn(*spawner.playerTrigger);
        return spawner.Object().GetInParents<CloudPack>()->UnlockCost();
    }

    void ComeAlongsideTanker() {
        auto& tanker = First<TankerLogic>();
        // Entering this zone is what calls the tanker, so it must come before going to the
        // tanker's own zone. The assertion after it proves that the approach has begun.
        StopIn(*First<IdleConverterRVShipOffer>().triggerGetZone);
        ASSERT_TRUE(tanker.moveController->IsAnimationPlaying());
        PutShipAt(PlaceOf(*tanker.zone));
        // The offer is looked for only once the tanker has stopped moving; the ship already waits
        // in its zone.
        ASSERT_TRUE(player->WaitUntil([&] { return !tanker.moveController->IsAnimationPlaying(); }, 20));
        Settle();
    }

    void Watch(std::string_view button) {
        player->Tap(button);
        // Fails at once if the tap opened no video, rather than later through a gauge that never
        // moved.
        ASSERT_TRUE(IsShown(PlaceholderCard::BUTTON_NAME));
        player->Wait(PlaceholderCard::VIDEO_SECONDS + 0.2);
    }

    void SkipVideo() {
        player->Frames();
        // Taps the card before its running time is over, which closes it without earning the
        // reward.
        player->Tap(PlaceholderCard::BUTTON_NAME);
        player->Wait(0.2);
    }
};

// Holds a member pointer rather than a result, so that the offer is reached on the fixture of the
// running test.
struct OfferCase {
    const char* name;
    Offered (OffersTest::*reach)();
};
// The order matters: NameOfCase() uses the value as an index into its list of names.
enum class Video { Finished, Skipped, NotReady };

class EveryOfferTest : public OffersTest, public testing::WithParamInterface<std::tuple<OfferCase, Video>> {};

TEST_P(EveryOfferTest, GivesWhatItPromisedOnlyForAFinishedVideo) {
    const auto [offer, video] = GetParam();
    const auto [button, gauge, promised] = (this->*offer.reach)();
    // Read after the offer has been reached, since getting there may itself change coins or cargo.
    const int before = gauge();
    // With nothing promised, a paid and an unpaid video would look the same to the checks below.
    ASSERT_GT(promised, 0);

    if (video == Video::Finished) {
        Watch(button);
    } else if (video == Video::Skipped) {
        player->Tap(button);
        SkipVideo();
    } else {
        // The next video takes a moment to load.
        ASSERT_TRUE(AdShower::ShowRV("test"));
        // Uses up the video that was loaded, so that the offer's button is tapped while none is
        // ready.
        SkipVideo();
        player->Tap(button);
        EXPECT_FALSE(IsShown(PlaceholderCard::BUTTON_NAME));
    }
    // Rewards travel to their place, so the gauge is read only after they have had time to arrive.
    player->Wait(6);
    // From 0 coins with 200 promised, a finished video must give 200 and the other two cases 0.
    const int expected = before + (video == Video::Finished ? promised : 0);
    EXPECT_EQ(gauge(), expected);
    // Only a paid offer has to be gone; nothing is asked here of one that was skipped or not
    // ready.
    EXPECT_FALSE(video == Video::Finished && CanTap(button));

    // Somebody else's video pays this offer nothing.
    ASSERT_TRUE(AdShower::ShowRV("test"));
    // Runs that video to its end and a little beyond, so a reward handed to the wrong listener
    // would show in the gauge.
    player->Wait(PlaceholderCard::VIDEO_SECONDS + 3);
    EXPECT_EQ(gauge(), expected);
}

// Joins the offer and the outcome, as in "BoxSkipped", because test names may hold only letters,
// digits and underscores.
std::string NameOfCase(const testing::TestParamInfo<EveryOfferTest::ParamType>& test) {
    // Must follow the order of the Video enum.
    constexpr std::array VIDEOS{"Finished", "Skipped", "NotReady"};
    const auto [offer, video] = test.param;
    return std::string(offer.name) + VIDEOS[std::size_t(video)];
}

// Combines 7 offers with 3 outcomes into 21 tests.
INSTANTIATE_TEST_SUITE_P(, EveryOfferTest,
                         testing::Combine(testing::Values(OfferCase{"GoldenChest", &OffersTest::AtGoldenChest},
                                                          OfferCase{"Box", &OffersTest::AtBox},
                                                          OfferCase{"Coins", &OffersTest::AtCoinsButton},
                                                          OfferCase{"Refill", &OffersTest::AtRefill},
                                                          OfferCase{"Converter", &OffersTest::AtConverter},
                                                          OfferCase{"Tanker", &OffersTest::AtTanker},
                                                          OfferCase{"Upgrade", &OffersTest::AtShipyard}),
                                          testing::Values(Video::Finished, Video::Skipped, Video::NotReady)),
                         NameOfCase);

TEST_F(OffersTest, APortRefillRestsForItsCooldownWhenTheClockIsSetBackOrForward) {
    const Offered offer = AtRefill();
    const auto& zone = *First<FillPortByRVLogic>().Object().GetInParents<PortBuyZone>();
    // Leaves the zone and enters it again, so that the port decides afresh whether to show its
    // offer.
    const auto comeBack = [&] {
        PutShipAt(PlaceOf(zone.PlayerTrigger()) + Vec2(400, 0));
        player->Wait(0.5);
        StopIn(zone.PlayerTrigger());
    };
    for (const auto shift : {-std::chrono::hours(24), std::chrono::hours(24)}) {
        SCOPED_TRACE(shift.count());
        player->Tap(offer.button);
        // A skipped video starts the rest as well, which is why the offer must be gone on the next
        // visit.
        SkipVideo();
        run->SetWallClock(Time::UtcNow() + shift);
        comeBack();
        EXPECT_FALSE(CanTap(offer.button));
        // Waits in played time. The offer must return after this long whichever way the wall clock
        // was moved, neither sooner nor later.
        player->Wait(First<FillPortByRVLogic>()._offerCooldownInSec);
        comeBack();
        EXPECT_TRUE(CanTap(offer.button));
    }
}

TEST_F(OffersTest, AGoldenChestRaisesTheNextCloudsAndLosesNothingToAQuit) {
    const Offered offer = AtGoldenChest();
    // Keyed by name, because the cloud objects do not outlive the restart below.
    std::map<std::string, int> prices;
    for (const auto& cloud : GlobalCloudsList::GetSpecificNumberOfLockedCloudsWithCoinFilter(3)) {
        prices[cloud->Object().Name()] = cloud->UnlockCost();
    }
    // Also catches two clouds with the same name, which would share one entry.
    ASSERT_EQ(prices.size(), 3u);

    Watch(offer.button);
    // The coins are still on their way, so the restart really does interrupt the payment.
    ASSERT_LT(Coins(), offer.promised);
    Restart();
    EXPECT_EQ(Coins(), offer.promised);
    EXPECT_FALSE(First<GoldenChestLogic>().Object().IsActiveSelf());
    // The division drops the remainder: a chest of 750 gives 750 / 300 = 2, so each of the three
    // clouds costs 200 more.
    for (const auto& [name, price] : prices)
        EXPECT_EQ(CloudPack::Find(name)->UnlockCost(), price + offer.promised / 300 * 100);
}

TEST_F(OffersTest, TheMultiplierAppliesOnceAtEveryStart) {
    const std::string name = First<ChestMultiplier>()._chestNames.at(0);
    const auto coins = [&] { return pilot::FindPresent(name)->Require<GoldenChestLogic>().CoinsCount(); };
    // Worked out before the first start, while the chest still has its plain value. If that is 100
    // and the multiplier 3, both starts must show 300, and the second must not show 900.
    const int multiplied = coins() * First<ChestMultiplier>()._multiplier;
    StartInOpenWorld();
    EXPECT_EQ(coins(), multiplied);
    Restart();
    EXPECT_EQ(coins(), multiplied);
}

TEST_F(OffersTest, AtFocusLossABoxPaysTheRestIfEarnedAndNothingIfSunk) {
    const Offered offer = AtBox();
    // Lets the unused box sink, after which losing focus must pay nothing.
    player->Wait(NoMoneyBoxLogic::WATER_DISABLE_DELAY);
    EXPECT_FALSE(CanTap(offer.button));
    player->Away(1);
    EXPECT_EQ(Coins(), 0);

    // Starts a new world with a new box. This time the video has been watched, and losing focus
    // straight after it must hand over whatever has not arrived yet.
    AtBox();
    Watch(offer.button);
    player->Away(1);
    EXPECT_EQ(Coins(), offer.promised);
}

TEST_F(OffersTest, TheCoinsButtonMakesWayForTheShipyardAndLeavesAtAnyIncome) {
    const Offered offer = AtCoinsButton();
    player->Tap("Upgrades");
    player->Wait(1);
    EXPECT_FALSE(pilot::SightOf(offer.button).isVisible);
    player->Tap("Close");
    player->Wait(1);
    EXPECT_TRUE(CanTap(offer.button));

    // A single coin, far less than any price, is enough to withdraw the button.
    Ship().MoneyHolder().AddMoney(1);
    player->Wait(0.5);
    EXPECT_FALSE(CanTap(offer.button));
}

TEST_F(OffersTest, TheTankerPaysOnceLeavesAndReturnsAfterItsRest) {
    const Offered offer = AtTanker();
    auto& tanker = First<TankerLogic>();
    Watch(offer.button);
    // Leaves the tanker's zone and enters it again, to show that coming back does not bring a
    // second offer.
    for (const float offset : {400.f, 0.f}) PutShipAt(PlaceOf(*tanker.zone) + Vec2(offset, 0));
    player->Wait(0.5);
    EXPECT_FALSE(CanTap(offer.button));
    ASSERT_TRUE(player->WaitUntil([&] { return !tanker.ShipTransform->IsObjectEnabled(); }, 20));
    // The hold was empty at the start, so its cargo is exactly the reward.
    EXPECT_EQ(Cargo(), offer.promised);

    // Returns to the zone that calls the tanker while it is still resting; it must stay away.
    StopIn(*First<IdleConverterRVShipOffer>().triggerGetZone);
    EXPECT_FALSE(tanker.ShipTransform->IsObjectEnabled());
    // Moves off the calling zone before the rest is over, so that the next approach enters it
    // afresh.
    StopIn(*tanker.zone);
    player->Wait(First<IdleConverterRVShipOffer>().timerCooldown);
    ComeAlongsideTanker();
    EXPECT_TRUE(CanTap(offer.button));
}

TEST_F(OffersTest, TheTankerTakesNoContainerForAHoldWhoseSlotsAreAllSpokenFor) {
    const Offered offer = AtTanker();
    // Reserves every free slot: the hold stays empty, yet no container can be placed in it.
    for (const auto& slot : Ship().ContainerManager().Placeholders()) {
        if (slot->CanPlaceObject()) slot->FreezeHolder();
    }
    // Containers of the kinds the tanker gives that are out of the pool but in no slot.
    const auto loose = [given = First<IdleConverterRVShipOffer>().containersRewards] {
        // Inactive slots are searched too, so that a container resting in a hidden one does not
        // count as loose.
        std::set<const Container*> seated;
        for (const auto& slot : SceneObject::FindAll<ContainerPlaceholder>(Search::IncludeInactive)) {
            if (slot->HasContainer()) seated.insert(slot->CurrentContainer().Get());
        }
        // Only active containers are searched, which leaves out those back in the pool.
        return std::ranges::count_if(SceneObject::FindAll<Container>(), [&](const auto& each) {
            return std::ranges::count(given, each->ContainerType(), &ContainersReward::Type) &&
                   !seated.contains(each.Get());
        });
    };
    const auto before = loose();
    Watch(offer.button);
    ASSERT_TRUE(player->WaitUntil([&] { return !First<TankerLogic>().ShipTransform->IsObjectEnabled(); }, 20));
    // Nothing may hang in the air, be left lying about or reach the hold once the tanker has gone.
    EXPECT_EQ(Ship().ObjectsMover().FlightCount(), 0);
    EXPECT_EQ(loose(), before);
    EXPECT_EQ(Cargo(), 0);
}

TEST_F(OffersTest, TheTankerTurnsAFullHoldAway) {
    Start(pilot::FinishedWorld());
    int refusals = 0;
    // The event is shared by all offers and the handler is registered under the ship. It counts
    // how often the tanker refuses.
    IdleConverterRVShipOffer::OnNotEnoughSpace->Add(&Ship(), [&] { ++refusals; });
    ComeAlongsideTanker();
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(CanTap("Cargo video"));
    // Raised by hand so that the message can be read right away. This also adds to refusals, so
    // the count has to be checked before it.
    IdleConverterRVShipOffer::OnNotEnoughSpace->Raise();
    EXPECT_THAT(VisibleTexts(), Contains("hold is full"));
}

TEST_F(OffersTest, AFreeUpgradeIsFollowedByARestEvenAfterASkippedVideo) {
    const Offered offer = AtShipyard();
    player->Tap(offer.button);
    SkipVideo();
    // The panel stays open and the offer stays on it after the skip, so the second video can be
    // watched from the same button.
    Settle();
    Watch(offer.button);

    const auto isOfferedAfter = [&](double seconds) {
        player->Tap("Close");
        player->Wait(seconds);
        player->Tap("Upgrades");
        player->Wait(1);
        return CanTap(offer.button);
    };
    // Each call adds a second after reopening: the first looks 58 seconds after closing, the
    // second about 62. The rest has to end between the two.
    EXPECT_FALSE(isOfferedAfter(57));
    EXPECT_TRUE(isOfferedAfter(3));

    // Being able to pay withdraws the free upgrade at once, without the panel being reopened.
    Ship().MoneyHolder().AddMoney(100000);
    EXPECT_FALSE(CanTap(offer.button));
}

}  // namespace
}  // namespace game
