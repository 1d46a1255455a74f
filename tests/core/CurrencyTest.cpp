/*
 * Follows coins through holders, zones and profit. The zone tests launch a ship, set up a zone
 * with a till and call StartLoading and StopLoading directly instead of sailing in and out. Time
 * then moves the coins in pieces, whose size and pace are tested separately. Balances are checked
 * at both ends, so that a coin lost or doubled on the way is noticed, and the busy state of the
 * ship must end with the payment.
 */
#include "core/currency/CoinCostCalculator.h"
#include "core/currency/PlayerCurrencyWallet.h"
#include "core/loaders/ResourceLoader.h"
#include "core/profit/ProfitController.h"
#include "core/transfer/SpeedingUpDelay.h"
#include "core/zones/PlayerTrigger.h"
#include "tests/core/CargoTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

class CurrencyTest : public CargoTest {
protected:
    void MakePayInZone(int price) {
        Spawn([&](SceneObject& object) {
            till = content::AddCurrencyHolder(object.SetPosition({90, 0, 0}), CurrencyType::Coin);
            zone = content::AddPayInZone(object, object.Add<PlayerTrigger>(), *till, price);
        });
    }
    int Coins() const { return ship->MoneyHolder().CurrencyCount(); }
    bool IsShipBusy() const { return ship->InterstitialOnIdleState().IsDoingSomething(); }

    Ref<CurrencyHolder> till;
    Ref<CurrencyZone> zone;
};

TEST_F(CurrencyTest, AHolderAnnouncesRealSpendingAndNeverOverflows) {
    auto& holder = Make<CurrencyHolder>();
    std::vector<std::string> heard;
    holder.SetMoney(5);
    // The second SetMoney has no effect and the balance stays 5. That is why 6 is refused below
    // and taking 5 leaves 0.
    holder.SetMoney(300);
    holder.OnMoneyGetted.Add([&](int count) { heard.push_back(fmt::format("-{}", count)); });
    holder.OnMoneyAdded.Add([&](int count) { heard.push_back(fmt::format("+{}", count)); });
    holder.OnMoneyCountChanged.Add([&] { heard.push_back(fmt::format("={}", holder.CurrencyCount())); });

    EXPECT_FALSE(holder.GetMoney(6));
    EXPECT_TRUE(holder.GetMoney(0));
    EXPECT_TRUE(holder.GetMoney(5));
    holder.AddMoney(0);
    // The refused 6 and the empty withdrawal are silent, although taking 0 succeeds. Adding 0 is
    // announced like any other amount.
    EXPECT_THAT(heard, ElementsAre("-5", "=0", "+0", "=0"));

    for (const int limit : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // The balance stops at the limit instead of wrapping round. In the second round it goes
        // from the maximum to -1, then to the minimum, and the third addition leaves it there.
        for (int i = 0; i < 3; ++i) holder.AddMoney(limit);
        EXPECT_EQ(holder.CurrencyCount(), limit);
    }
}

TEST_F(CurrencyTest, AWalletSortsItsHoldersAndNamesFaultyOnes) {
    auto& wallet = Make<PlayerCurrencyWallet>([](PlayerCurrencyWallet& made) {
        SceneObject& object = made.Object();
        made._currencyHolders = {content::AddCurrencyHolder(object.AddChild("Gems"), CurrencyType::Crystal, 7),
                                 object.AddChild("Bare").Add<CurrencyHolder>()};
        // Asking while the wallet is still being made comes too early and gives the first error.
        // The second follows when the holders are sorted and "Bare" has no CurrencyObjectsHolder.
        made.CurrencyCount(CurrencyType::Coin);
    });
    EXPECT_EQ(wallet.CurrencyCount(CurrencyType::Crystal), 7);
    EXPECT_THAT(TakeErrors(), ElementsAre("PlayerCurrencyWallet not initialized",
                                          "CurrencyHolder 'Bare' doesn't have CurrencyObjectsHolder"));
}

TEST_F(CurrencyTest, BalancesSurviveAndOldArtifactsPayTheirCrystalsOnce) {
    SaveGame& save = GameSaver::Save();
    save.MoneyCount = 120;
    // These three flags are worth 2 crystals in total. The second launch finds the same flags and
    // must not pay for them again.
    save.SpecialsSave[0] = save.SpecialsSave[2] = save.SpecialsSave[6] = true;
    Launch();
    ship->MoneyHolder().GetMoney(20);

    Relaunch();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(ship->CrystalsHolder().CurrencyCount(), 2);
}

TEST(PiecesTest, TheyAreAboutAThirtiethAndComeEverFaster) {
    // A piece is about price / 30 and at least 1: a price of 100 gives 3, and 1000 gives 30 rather
    // than 33.
    for (const auto& [price, piece] : {std::pair{0, 1}, {10, 1}, {100, 3}, {1000, 30}}) {
        EXPECT_EQ(CoinCostCalculator::CalculateCoinCost(price, 1), piece);
    }
    // The usual piece for 1000 would be 30, but the smaller of the two middle numbers caps it, at
    // 12 and then at 7.
    EXPECT_EQ(CoinCostCalculator::CalculateCostByRemain(1000, 12, 50, 1), 12);
    EXPECT_EQ(CoinCostCalculator::CalculateCostByRemain(1000, 100, 7, 1), 7);
    // Each piece before shortens the wait of 1 by 0.25, down to 0.4. After two it is 0.5; after
    // three it would be 0.25 and is held at 0.4.
    for (const auto& [before, wait] : {std::pair{0, 1.f}, {2, 0.5f}, {3, 0.4f}}) {
        EXPECT_FLOAT_EQ(SpeedingUpDelay(1, 0.25f, 0.4f, before), wait);
    }
}

TEST_F(CurrencyTest, APriceIsPaidExactlyHoweverOftenTheShipComesAndGoes) {
    GameSaver::Save().MoneyCount = 1000;
    Launch();
    MakePayInZone(100);

    // Each visit is broken off after 0.6 seconds, when pieces may still be on their way. Over 40
    // visits exactly 100 coins must leave the ship and 100 arrive, with none taken once the price
    // is met.
    for (int visit = 0; visit < 40; ++visit) {
        zone->StartLoading(*ship);
        Advance(0.6);
        zone->StopLoading(*ship);
        EXPECT_FALSE(IsShipBusy());
    }
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(till->CurrencyCount(), 100);
    EXPECT_TRUE(zone->_resourceLoader->IsUnlocked());
}

TEST_F(CurrencyTest, RunningOutOfCoinsEndsThePaymentAndIsAnnouncedOnce) {
    GameSaver::Save().MoneyCount = 5;
    Launch();
    MakePayInZone(100);
    std::vector<int> pieces;
    int announced = 0;
    ship->MoneyHolder().OnMoneyGetted.Add([&](int count) { pieces.push_back(count); });
    GetCurrencyZone::OnCurrencyIsOver->Add([&] { ++announced; });

    zone->StartLoading(*ship);
    EXPECT_TRUE(IsShipBusy());
    Advance(3);
    // A price of 100 is paid in pieces of 3. After the first one only 2 of the 5 coins are left,
    // so the second piece shrinks to 2 and the payment ends.
    EXPECT_THAT(pieces, ElementsAre(3, 2));
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(IsShipBusy());
}

TEST_F(CurrencyTest, APayOutLosesNothingToBeingHiddenOrToFocusLoss) {
    Launch();
    Spawn([&](SceneObject& object) {
        till = content::AddCurrencyHolder(object.SetPosition({90, 0, 0}), CurrencyType::Coin, 250);
        zone = content::AddPayOutZone(object, {}, *till);
    });

    zone->StartLoading(*ship);
    Advance(0.8);
    // Hiding the zone in the middle of a payout has to release the ship, because nothing else
    // would end its busy state.
    zone->Object().SetActive(false).SetActive(true);
    EXPECT_FALSE(IsShipBusy());
    Away(1);
    EXPECT_GT(Coins(), 0);
    // Coins that had left the till when the zone was hidden must be in the saved balance, or the
    // sum would fall short of 250.
    EXPECT_EQ(GameSaver::Save().MoneyCount + till->CurrencyCount(), 250);

    zone->StartLoading(*ship);
    Advance(5);
    EXPECT_EQ(Coins(), 250);
}

TEST_F(CurrencyTest, TheShipIsBusyUntilTheLastOfTwoPayOutsHasDone) {
    Launch();
    std::vector<Ref<CurrencyHolder>> sources;
    // The single coin is paid out long before the million, so one payout ends while the other
    // still runs. zone then refers to the second, but the first stays in the scene and keeps
    // paying.
    for (const int balance : {1, 1'000'000}) {
        Spawn([&](SceneObject& object) {
            sources.emplace_back(
                content::AddCurrencyHolder(object.SetPosition({90, 0, 0}), CurrencyType::Coin, balance));
            zone = content::AddPayOutZone(object, {}, *sources.back());
        });
        zone->StartLoading(*ship);
    }
    Advance(0.8);
    ASSERT_EQ(sources[0]->CurrencyCount(), 0);
    ASSERT_GT(sources[1]->CurrencyCount(), 0);
    // The end of the first payout must not clear the busy state that the second still needs.
    EXPECT_TRUE(IsShipBusy());

    Advance(5);
    EXPECT_EQ(sources[1]->CurrencyCount(), 0);
    EXPECT_FALSE(IsShipBusy());
}

TEST_F(CurrencyTest, ProfitIsSetAgainstTheOldestPurchasesAndAnnouncedWhenAllSellingStops) {
    using enum ContainerTypes;
    auto& profit = Make<ProfitController>();
    std::vector<int> totals;
    ProfitController::OnStopSelling->Add([&](int total) { totals.push_back(total); });
    // Sales use up these purchase prices from the front. The first two give 40 - 30 and 40 - 35,
    // so 15, and blue adds its full 7 because no purchase is set for it: 22. It is announced when
    // blue stops, not when red does.
    ProfitController::PricesOf(Red).Prices = {30, 35, 40, 50};

    profit.StartSelling(Red);
    profit.StartSelling(Blue);
    profit.Sell(40, Red);
    profit.Sell(40, Red);
    profit.StopSelling(Red);
    profit.Sell(7, Blue);
    profit.StopSelling(Blue);
    // One period that breaks even, and one at a loss.
    for (int period = 0; period < 2; ++period) {
        profit.StartSelling(Red);
        profit.Sell(40, Red);
        profit.StopSelling(Red);
    }
    // The first later period sells at 40 what cost 40, and a profit of 0 is not announced. The
    // second sells at 40 what cost 50 and reports -10.
    EXPECT_THAT(totals, ElementsAre(22, -10));
}

}  // namespace
}  // namespace test
