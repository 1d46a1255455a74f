/*
 * Plays the opening trades of the game twice over: once by steering and tapping as a player would,
 * and once by setting the ship at stops and breaking off whatever is under way. Both fixtures take
 * their ports from the content tables and look up live zones at every call, because a restart
 * replaces the world. The first test compares the state before and after one restart. The second
 * keeps an expected total, updated by trade events, and compares it with a full recount after
 * every interruption.
 */
#include "core/currency/CurrencyHolder.h"
#include "core/loaders/ResourceLoader.h"
#include "core/transfer/ObjectsMover.h"
#include "engine/base/Rng.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/core/PortsTest.h"
#include "world/clouds/CloudPack.h"

namespace game {
namespace {

using namespace engine;
using content::PortRow;
using test::Coins;
using test::Ship;

/// Trading between the first two ports, and paying for the first building site and the cloud over it.
class HomeCoastTest : public test::PortsTest {
protected:
    PortBuyZone& FreeSource() const { return *Of(source).BuyZones().at(0); }
    PortSellZone& Market() const { return *Of(market).SellZones().at(0); }
    CloudPack& Cloud() const { return *Of(site).Clouds(); }
    BuildableObject& Site() const { return Of<BuildableObject>(site); }
    PortUpgradeSystem& Levels() const { return Of<PortUpgradeSystem>(site); }

    // The first export costs nothing here, so a player with no coins can still fill the hold and
    // begin earning.
    const PortRow source = RowWhere([](const PortRow& row) { return row.exports.at(0).price == 0; });
    // Reads source, so it must stay declared after it: members are initialised in order of
    // declaration.
    const PortRow market =
        RowWhere([this](const PortRow& row) { return row.imports.at(0).type == source.exports[0].type; });
    const PortRow site = FirstSite();
};

class HomeCoastByTouchTest : public HomeCoastTest {
protected:
    // A failed ASSERT leaves only this method, not its caller, so loops around it have to look at
    // HasFailure() themselves.
    void Visit(const Component& zone, const std::function<bool()>& isDone) {
        player->Sail(zone.Object());
        ASSERT_TRUE(player->WaitUntil(isDone, 40)) << "at " << zone.Object().Name();
    }
    void Load() {
        Visit(FreeSource().PlayerTrigger(), [] { return !Hold().HasEmptyPlaces(); });
    }
    void EarnUpTo(int coins) {
        // Without the failure check, a visit that times out would leave the coins unchanged and
        // the loop would never end. Whole holds are sold, so the result may exceed the sum asked
        // for.
        while (Coins() < coins && !HasFailure()) {
            Load();
            Visit(Market().PlayerTrigger(), [] { return !Hold().HasContainers(); });
        }
    }
    // Takes the last line of the price as the coins and any line before it as cargo.
    void Pay(const MultipleResourcesLoader& loader) {
        const Price price = loader.ResourcesFilter();
        EarnUpTo(price.back()->TargetCount);
        // Loading comes after earning, because each earning trip ends with an empty hold.
        if (price.size() > 1) Load();
        Visit(loader, [&] { return IsPaid(price); });
    }
};

TEST_F(HomeCoastByTouchTest, ANewPlayerTradesOpensACloudUpgradesBuildsAndFindsItAllAgain) {
    Start();
    player->Sail("Tutorial: steer");
    EarnUpTo(Cloud().UnlockCost());
    Visit(Cloud().ResourceLoader(), [this] { return Cloud().IsUnlocked(); });
    player->Wait(4);

    const int places = Hold().PlacesCount();
    EarnUpTo(Ship().UpgradeSystem().GetCost(Upgrade::Length));
    player->Wait(1);
    player->ClearScreen();
    for (const char* button : {"Upgrades", "Buy Length", "Close"}) {
        player->Tap(button);
        player->Wait(1);
    }
    EXPECT_GT(Hold().PlacesCount(), places);

    Pay(Site().ResourceLoader());
    player->Wait(1);
    Pay(Levels().ResourceLoader());

    // The new port sells its own cargo, for money.
    EarnUpTo(Of(site).BuyZones()[0]->Cost());
    const int coinsBefore = Coins();
    // The visit ends at the first container aboard; the wait after it lets the rest of the
    // purchase finish before coins and cargo are compared.
    Visit(Of(site).BuyZones()[0]->PlayerTrigger(), [] { return Hold().HasContainers(); });
    player->Wait(4);
    const int coins = Coins(), cargo = Hold().Count(site.exports[0].type);
    EXPECT_EQ(coinsBefore - coins, cargo * site.exports[0].price);

    Restart();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Hold().Count(site.exports[0].type), cargo);
    EXPECT_EQ(Ship().UpgradeSystem().LengthLevel(), 1);
    EXPECT_TRUE(Cloud().IsUnlocked());
    EXPECT_TRUE(Of(site).IsBuilded());
    EXPECT_EQ(Levels().CurrentLevelIndex(), 1);
}

/// Keeps books of its own on every trade, to hold the game's totals against.
class ConservationTest : public HomeCoastTest {
protected:
    struct Wealth {
        int coins = 0, containers = 0;
    };

    // Has to be called again after each restart, since the handlers hang on zones of the old
    // world.
    void WatchTrade() {
        // With sign 1 a container comes in and its cost goes out; with sign -1 both are reversed,
        // so a sale at 5 gives one container less and 5 coins more.
        const auto book = [this](PortZone& zone, int sign) {
            return [this, &zone, sign] {
                expected.containers += sign;
                expected.coins -= sign * zone.Cost();
            };
        };
        for (const auto& zone : All<PortBuyZone>()) zone->OnContainerBought.Add(book(*zone, 1));
        for (const auto& zone : All<PortSellZone>()) zone->OnContainerBought.Add(book(*zone, -1));
    }

    /// What the ship has, and all that has gone into prices.
    Wealth Count() const {
        Wealth wealth{Coins(), Hold().ContainersTotalCount()};
        // A line for 100 coins with 30 paid counts as 30, and as the full 100 once the thing is
        // bought.
        const auto add = [&](const Price& price, bool isBought) {
            for (const PriceLine& line : price) {
                (line->InputResType == InputResourceType::Currency ? wealth.coins : wealth.containers) +=
                    isBought ? line->TargetCount : line->CurrentCount;
            }
        };
        wealth.coins += Cloud().IsUnlocked() ? Cloud().UnlockCost() : Cloud().MoneyHolder().CurrencyCount();
        add(Site().ResourcesToLoad(), Site().IsBuilded());
        // Starts at 1 because level 0 has no upgrade price to count.
        for (int level = 1; level < Levels().MaxLevel(); ++level) {
            add(Levels()._levelsData[level].UpgradePrice(), level <= Levels().CurrentLevelIndex());
        }
        return wealth;
    }

    const Component& NextPayZone() const {
        if (!Cloud().IsUnlocked()) return Cloud().ResourceLoader();
        return Site().IsBuilded() ? Levels().ResourceLoader() : Site().ResourceLoader();
    }

    // Carried across restarts on purpose: only trades change it, while payments merely move wealth
    // from one place to another.
    Wealth expected;
};

TEST_F(ConservationTest, NothingIsLostOrGainedWhenTradesAndPaymentsAreCutShort) {
    Start([](SaveGame& save) {
        SkipTutorial(save);
        OpenGifts(save);
        save.MoneyCount = 2000;
        save.UpgradeLevels = {6, 1, 0};
    });
    expected = Count();
    WatchTrade();

    // The fixed seed gives the same waits and the same choices in every run.
    Rng rng(7);
    int cutsInFlight = 0;
    for (int round = 0; round < 48 && !HasFailure(); ++round) {
        // Rebuilt each round, since a restart leaves old pointers dangling. Every second stop is a
        // pay zone, so 24 of the 48 rounds go to payments.
        const std::array<const Component*, 6> stops{&FreeSource().PlayerTrigger(),
                                                    &NextPayZone(),
                                                    &Market().PlayerTrigger(),
                                                    &NextPayZone(),
                                                    &Of(market).BuyZones()[0]->PlayerTrigger(),
                                                    &NextPayZone()};
        PutShipAt(Offshore(source));
        player->ClearScreen();
        MoorAt(*stops[round % stops.size()]);
        player->Wait(rng.Range(0.4f, 1.6f));
        cutsInFlight += Ship().ObjectsMover().FlightCount() > 0;

        if (rng.Value() < 0.4f) {
            player->Away(rng.Range(1.f, 100.f));
        } else {
            Restart();
            WatchTrade();
        }
        EXPECT_EQ(Count().coins, expected.coins) << "round " << round;
        EXPECT_EQ(Count().containers, expected.containers) << "round " << round;
    }
    EXPECT_GT(cutsInFlight, 24);
    // A level above 0 implies that the cloud and the site were paid too, as NextPayZone() reaches
    // the levels last.
    EXPECT_GT(Levels().CurrentLevelIndex(), 0) << "every kind of payment should have been cut short";
}

}  // namespace
}  // namespace game
