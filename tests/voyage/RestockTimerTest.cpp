/*
 * Sails a rich, fully laden-capable ship to a buy zone until its containers run out and the timer
 * bar appears, then moves away and expects the bar to be gone once stock is back.
 */
#include "core/cargo/ContainersManager.h"
#include "core/ports/PortBuyZone.h"
#include "presentation/behaviours/ContainersTimerUI.h"
#include "presentation/screen/TimerViews.h"
#include "tests/pilot/GameTest.h"

namespace game {
namespace {

using RestockTimerTest = test::GameTest;

TEST_F(RestockTimerTest, ShowsOnlyWhileABuyZoneHasRunDry) {
    StartInOpenWorld([](SaveGame& save) {
        std::ranges::fill(save.UpgradeLevels, 10);
        save.MoneyCount = 100'000;
    });
    // The zone needs a spawner to restock and a price above zero.
    auto& zone = Nearest<PortBuyZone>([](PortBuyZone& each) { return each.Spawner() && each.Cost() > 0; });
    const engine::SceneObject& bar = zone.Object().Require<ContainersTimerUI>()._timerUI->Object();

    player->Sail(zone.Object());
    ASSERT_TRUE(player->WaitUntil([&] { return bar.IsActive(); }, 30));
    EXPECT_FALSE(zone.ContainerManager().HasContainers());

    // From 400 units in front of the zone the ship no longer takes the new containers, so the
    // count can climb past 2.
    PutShipAt(test::PlaceOf(zone) + engine::Flat(zone.Object().Forward()) * 400.f);
    ASSERT_TRUE(player->WaitUntil([&] { return zone.ContainerManager().ContainersTotalCount() > 2; }, 60));
    EXPECT_FALSE(bar.IsActive());
}

}  // namespace
}  // namespace game
