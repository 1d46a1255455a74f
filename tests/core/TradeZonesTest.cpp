/*
 * Plays the shipped game at its buying and selling zones and checks coins, cargo, saved prices and
 * log lines. A test starts the world, finds a zone, moors the ship at its trigger and lets time
 * pass while containers move one by one. Leaving matters as much as arriving, since it ends the
 * visit, reports the purchases and frees the ship from its busy state.
 */
#include "core/currency/CurrencyHolder.h"
#include "offers/adverts/ShowInterstitialOnIdleState.h"
#include "tests/core/PortsTest.h"

namespace game {
namespace {

using namespace engine;
using test::Coins;
using test::Ship;
using testing::Contains;

class TradeZonesTest : public test::PortsTest {
protected:
    PortBuyZone& StartNearSeller() {
        StartInOpenWorld();
        // Zones with a price of zero are passed over, because the tests tell purchases by the
        // coins spent.
        auto& zone = Nearest<PortBuyZone>([](PortBuyZone& each) { return each.Cost() > 0; });
        player->Wait(1);
        return zone;
    }
    static bool IsBusy() { return Ship().InterstitialOnIdleState().IsDoingSomething(); }
    // The slightest push of the stick ends the visit, without sailing the ship out of the zone.
    void CastOff() {
        player->Stick({0.01f, 0});
        player->Frames(3);
    }
};

TEST_F(TradeZonesTest, BuysWhatTheBalanceCoversAndReportsItOnLeaving) {
    PortBuyZone& zone = StartNearSeller();
    // Pays for two containers and leaves one coin, so the third is refused. The refusal is
    // expected once, although the ship stays moored for three seconds.
    Ship().MoneyHolder().ForceSetMoney(2 * zone.Cost() + 1);
    int refusals = 0;
    PortBuyZone::OnNotEnoughCurrency->Add(&zone, [&] { ++refusals; });

    MoorAt(zone.PlayerTrigger());
    player->Wait(3);
    EXPECT_EQ(Hold().Count(zone.ContainerType()), 2);
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(GameSaver::Save().ProfitsData.Find(NameOf(zone.ContainerType()))->Prices, std::vector(2, zone.Cost()));

    CastOff();
    EXPECT_THAT(log, Contains(fmt::format("Bought 2 containers of type {} at {} ", NameOf(zone.ContainerType()),
                                          zone.Object().Parent()->Name())));

    Ship().MoneyHolder().ForceSetMoney(100);
    // Takes a container straight from the zone's yard, with no ship buying it.
    ASSERT_TRUE(zone.ContainerManager().GetContainerAndRemoveItFromPlace(zone.ContainerType()));
    EXPECT_EQ(Coins(), 100) << "a container that no buyer took costs nothing";
}

TEST_F(TradeZonesTest, CoinsSpentWhileTheHoldWasLockedBuyNothing) {
    PortBuyZone& zone = StartNearSeller();
    Ship().MoneyHolder().ForceSetMoney(zone.Cost());
    Hold().Locked = true;
    MoorAt(zone.PlayerTrigger());
    player->Wait(2);

    // The balance covered one container on arrival but is empty when the hold opens, so a purchase
    // has to go by the balance of that moment.
    Ship().MoneyHolder().ForceSetMoney(0);
    Hold().Locked = false;
    player->Wait(2);
    EXPECT_FALSE(Hold().HasContainers());
}

TEST_F(TradeZonesTest, AShipThatLeavesBeforeTheFirstContainerIsNotLeftBusy) {
    MoorAt(StartNearSeller().PlayerTrigger());
    ASSERT_TRUE(IsBusy());
    CastOff();
    EXPECT_FALSE(IsBusy());
}

TEST_F(TradeZonesTest, SalesQuickenAndArePaidAtTakeOff) {
    StartInOpenWorld();
    auto& zone = Nearest<PortSellZone>();
    // The waits shrink by 0.25 from 1 to 0.75 and 0.5; the next would be 0.25 and is held at 0.4.
    zone._delay = 1;
    zone._decraseDelayCoef = 0.25f;
    zone._minimalDelay = 0.4f;
    Stow(zone.ContainerType(), 5);
    std::vector<double> times;
    Ship().MoneyHolder().OnMoneyAdded.Add(&zone, [&] { times.push_back(Time::Now()); });
    zone.OnSellerSoldEverything.Add(&zone, [&] { times.push_back(Time::Now()); });

    MoorAt(zone.PlayerTrigger());
    ASSERT_TRUE(player->WaitUntil([] { return Coins() > 0; }, 2));
    // The first coins have arrived while the yard is still empty, so payment does not wait for the
    // landing.
    EXPECT_FALSE(zone.ContainerManager().HasContainers());
    // Five payments and the event for having sold everything make six times, with five waits
    // between them.
    ASSERT_TRUE(player->WaitUntil([&] { return times.size() == 6; }, 10));
    for (std::size_t i = 0; const double wait : {1.0, 0.75, 0.5, 0.4, 0.4}) {
        EXPECT_NEAR(times[i + 1] - times[i], wait + FRAME, 1.5 * FRAME);
        ++i;
    }
    EXPECT_EQ(Coins(), 5 * zone.Cost());
}

TEST_F(TradeZonesTest, APortTakesMoreThanItsYardHoldsAndOnlyItsOwnKind) {
    StartInOpenWorld([](SaveGame& save) { save.UpgradeLevels = {16, 2, 0}; });
    auto& zone = Nearest<PortSellZone>();
    // Ten more than the yard has places for, so all can be sold only if landed containers make
    // room.
    const int count = zone.ContainerManager().PlacesCount() + 10;
    Stow(zone.ContainerType(), count);
    Stow(ContainerTypes::Fuel, 1);

    MoorAt(zone.PlayerTrigger());
    player->Wait(10);
    EXPECT_EQ(Coins(), count * zone.Cost());
    EXPECT_EQ(Hold().ContainersTotalCount(), 1);
}

TEST_F(TradeZonesTest, SpecialCargoNeedsALongShipAndAOneOffIsGoneOnceBought) {
    const auto row = RowWhere([](const content::PortRow& port) { return !port.specialFlags.empty(); });
    // Looked up again at each use, because every start builds the world anew and a kept reference
    // would point into the old one.
    const auto zone = [&]() -> PortBuyZone& {
        return **std::ranges::find(Of(row).BuyZones(), ContainerTypes::Special, &PortZone::ContainerType);
    };
    // The port is saved as built, so that between the two visits only the ship's length level
    // differs.
    const auto visitWithLength = [&](int level) {
        StartOff(row, [&](SaveGame& save) {
            save.BuildableObjectsSave.FindOrAdd({row.site.name}).IsBuilded = true;
            save.UpgradeLevels = {level, 0, 0};
        });
        MoorAt(zone().PlayerTrigger());
        player->Wait(4);
    };

    visitWithLength(0);
    EXPECT_THAT(log, Contains("Enabling notification"));
    EXPECT_EQ(Coins(), FORTUNE);

    visitWithLength(16);
    EXPECT_EQ(Coins(), FORTUNE - zone().Cost());
    EXPECT_FALSE(Hold().HasContainers()) << "it goes to the special hold";

    // The purchase has to survive in the save for the zone to stay inactive after this.
    Restart();
    player->Wait(1);
    EXPECT_FALSE(zone().Object().IsActive());
}

}  // namespace
}  // namespace game
