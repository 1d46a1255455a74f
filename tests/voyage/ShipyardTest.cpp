/*
 * Checks the shipyard screen and the money displays on the main screen. The shipyard tests open it
 * by its button and watch the hold, the camera and the ship, while the display tests change
 * balances or raise events directly and read the texts that result. Waits between the steps give
 * the screens time to open, close or fade.
 */
#include <gmock/gmock.h>

#include "content/tables/WorldTables.h"
#include "core/cargo/ContainersManager.h"
#include "core/currency/PlayerCurrencyWallet.h"
#include "core/profit/ProfitController.h"
#include "presentation/camera/CameraController.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/battle/BattleStateController.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/GameTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using pilot::SightOf;
using testing::Contains;
using testing::IsSupersetOf;

using ShipyardTest = GameTest;

TEST_F(ShipyardTest, SellsWhatCanBePaidAndHoldsTradeWhileOpen) {
    const content::UpgradeTable upgrades = content::Tables().upgrades;
    StartInOpenWorld([&](SaveGame& save) {
        // The money covers exactly the first length upgrade, so a single purchase takes it to
        // zero. The third level is set far past its end to bring up the "MAX" texts.
        save.MoneyCount = upgrades.length->UpgradeCosts().front();
        save.UpgradeLevels = {0, 0, 1000};
    });
    const ContainersManager& hold = Ship().ContainerManager();

    player->Tap("Upgrades");
    player->Wait(1);
    EXPECT_TRUE(hold.Locked);
    EXPECT_EQ(CameraController::Instance->CurrentCameraType(), CameraType::UpgradeCamera);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"MAX LVL", "MAX"}));

    const Vec2 mooring = PlaceOf(Ship());
    player->Drag({150, 0});
    EXPECT_LT(glm::distance(PlaceOf(Ship()), mooring), 0.01f);

    // All three buttons are tapped, but only length may grow: the last number of the size goes up
    // by one and no coins are left.
    for (const char* button : {"Buy Speed", "Buy Length", "Buy Height"}) player->Tap(button);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(hold.Size(), Int3(2, upgrades.layers, upgrades.rows + 1));
    EXPECT_THAT(VisibleTexts(), Contains(std::to_string(hold.PlacesCount())));

    player->Tap("Close");
    player->Wait(1);
    EXPECT_FALSE(hold.Locked);
    EXPECT_NE(CameraController::Instance->CurrentCameraType(), CameraType::UpgradeCamera);
    EXPECT_FALSE(SightOf("Buy Length").isVisible);
}

TEST_F(ShipyardTest, ABattleClosesItAndTakesItsButtonAway) {
    StartInOpenWorld();
    const auto isButtonShownAfter = [&](bool isInBattle) {
        // Raising the event stands for a battle's start or end, so no enemy is needed.
        BattleStateController::onStartBattle->Raise(isInBattle);
        player->Wait(1);
        return SightOf("Upgrades").isVisible;
    };

    // The shipyard is opened first, so the battle has something to close.
    player->Tap("Upgrades");
    EXPECT_FALSE(isButtonShownAfter(true));
    EXPECT_FALSE(UpgradeSystemUI::Instance->IsEnable());
    EXPECT_TRUE(isButtonShownAfter(false));
}

using HudTest = GameTest;

TEST_F(HudTest, CrystalsShowOnlyWhileThereAreAny) {
    StartInOpenWorld();
    PlayerCurrencyWallet& wallet = Ship().PlayerCurrencyWallet();
    EXPECT_FALSE(SightOf("Crystals").isVisible);

    // Zero between two positive balances makes the display appear, vanish and appear again.
    for (const int balance : {37, 0, 41}) {
        wallet.ForceSetMoney(CurrencyType::Crystal, balance);
        player->Wait(1);
        // At a balance of 0 a "0" elsewhere on the screen does no harm, because the crystal
        // display must be visible as well.
        EXPECT_EQ(SightOf(std::to_string(balance)).isVisible && SightOf("Crystals").isVisible, balance > 0);
    }
}

TEST_F(HudTest, ChangesAddUpInOneLabelUntilItFades) {
    StartInOpenWorld();
    CurrencyHolder& coins = Ship().MoneyHolder();
    const auto showsAfter = [&](double seconds, std::string_view start) {
        player->Wait(seconds);
        return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return text.starts_with(start); });
    };

    // Two gains in a row show as one sum, 500 + 77 = 577.
    coins.AddMoney(500);
    coins.AddMoney(77);
    EXPECT_TRUE(showsAfter(0.1, "+577"));
    // A loss does not join the gains: the label reads -333 and not the net 244.
    coins.GetMoney(333);
    EXPECT_TRUE(showsAfter(0.1, "-333"));
    // After 3 seconds the old loss is forgotten, so the next one reads -111 and not -444.
    player->Wait(3);
    coins.GetMoney(111);
    EXPECT_TRUE(showsAfter(0.1, "-111"));

    // Profits of either sign do add up here: 15 - 25 = -10, although the two events are 0.3
    // seconds apart.
    ProfitController::OnStopSelling->Raise(15);
    player->Wait(0.3);
    ProfitController::OnStopSelling->Raise(-25);
    EXPECT_TRUE(showsAfter(1.2, "profit: -10"));
    EXPECT_FALSE(showsAfter(4, "profit"));
}

}  // namespace
}  // namespace test
