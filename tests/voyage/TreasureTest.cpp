/*
 * Checks that chests and gift boxes pay exactly what they hold, also when the game restarts
 * halfway. The ship is put straight onto the treasure, and the tests compare the coins and the
 * treasure's state before and after a restart.
 */
#include "core/buildables/BuildableObject.h"
#include "core/ports/Port.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/rewards/ChestLogic.h"
#include "offers/rewards/GiftBoxLogic.h"
#include "presentation/tweens/TweenBase.h"
#include "tests/pilot/GameTest.h"

namespace game {
namespace {

using namespace engine;
using namespace test;

class TreasureTest : public GameTest {
protected:
    void SetUp() override { StartInOpenWorld(); }

    // The chest is looked up on every call, so the helper also works after a restart, when a
    // reference kept from before would be stale.
    static ChestLogic& Chest() { return *All<ChestLogic>().at(0); }
    static Port& PortOf(const GiftBoxLogic& gift) { return *gift.Object().GetInParents<Port>(); }
    static GiftBoxLogic& Gift(bool isPortBuilt) {
        return Nearest<GiftBoxLogic>([=](GiftBoxLogic& gift) { return PortOf(gift).IsBuilded() == isPortBuilt; });
    }
};

TEST_F(TreasureTest, AChestRefillsUntilItHasBeenEmptiedOnce) {
    const int coins = Chest()._coinsCount;
    const Vec2 place = PlaceOf(Chest());
    PutShipAt(place);
    ASSERT_TRUE(player->WaitUntil([&] { return Chest().MoneyCount() < coins / 2; }, 10));
    // The ship is moved 250 units off before the restart, so the refilled chest is not drained
    // again at once.
    PutShipAt(place - Vec2(0, 250));
    Restart();
    const int taken = Coins();
    EXPECT_EQ(Chest().MoneyCount(), coins);

    PutShipAt(place);
    player->Wait(6);
    // The coins taken earlier are kept on top of the full refill: a chest of 100 left at 40 has
    // paid 60, and ends with 160 paid.
    EXPECT_EQ(Coins(), taken + coins);
    Restart();
    EXPECT_FALSE(Chest().Object().IsActiveSelf());
    EXPECT_FALSE(All<EnableDisableFromChests>().at(0)->Object().IsActiveSelf());
}

TEST_F(TreasureTest, AGiftIsPaidOnceEvenIfTheGameQuitsDuringItsBurst) {
    const int reward = Gift(true).reward;
    // The name is copied because the gift itself does not outlive the restart.
    const std::string name = Gift(true).Object().Name();
    PutShipAt(PlaceOf(Gift(true)));
    player->Wait(0.6);
    // At 0.6 seconds the payment must still be incomplete, otherwise the restart would not
    // interrupt anything.
    ASSERT_LT(Coins(), reward);
    Restart();
    EXPECT_EQ(Coins(), reward);
    EXPECT_FALSE(SceneObject::Find(name));
}

TEST_F(TreasureTest, AGiftWaitsUnseenForItsPortToBeBuilt) {
    const Ref<GiftBoxLogic> gift = Gift(false);
    const int reward = gift->reward;
    PutShipAt(PlaceOf(*gift));
    player->Wait(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(gift->scaleTween->Object().LocalScale(), Vec3(0));

    PortOf(*gift).Object().Require<BuildableObject>().ForceCompleteBuilding();
    for (int second = 0; second < 6; ++second) {
        // Clearing the screen each second closes whatever opens after the building is finished.
        player->Wait(1);
        player->ClearScreen();
    }
    EXPECT_EQ(Coins(), reward);
    EXPECT_FALSE(gift);
}

}  // namespace
}  // namespace game
