/*
 * Flies red containers between the ship's hold and grids of places, and checks where they end up
 * when an end of the flight is destroyed, far away, already taken or cut off by a relaunch.
 * Flights need frames to pass, so each test starts them, advances time and then counts what the
 * hold, the grid and the scene contain.
 */
#include "tests/core/CargoTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum ContainerTypes;

class ObjectsMoverTest : public CargoTest {
protected:
    ObjectsMoverTest() { Launch(); }

    // False when the source has no red container left, which the tests use both as a check and to
    // end a loop.
    bool Load(ContainersManager& from) {
        return ship->ObjectsMover().MoveObject(from.GetPlaceWithContainerOfType(Red), Hold().GetEmptyPlace());
    }
    bool AllLand(double seconds) {
        return AdvanceUntil([&] { return ship->ObjectsMover().FlightCount() == 0; }, seconds);
    }
};

TEST_F(ObjectsMoverTest, AContainerFliesInAnArcIntoItsReservedSlot) {
    ContainersManager& quay = MakeGrid({1, 1, 1});
    EXPECT_FALSE(Load(quay));
    Fill(quay, {Red});
    const SceneObject& container = quay.GetContainerOfType(Red)->Object();
    // Taken before the flight starts, because the slot is in action afterwards and the landing
    // place must be compared with this one.
    const ContainerPlaceholder& slot = *Hold().GetEmptyPlace();

    ASSERT_TRUE(Load(quay));
    EXPECT_TRUE(slot.IsInAction());
    EXPECT_TRUE(AdvanceUntil([&] { return container.Position().y > 30; }, 1));
    EXPECT_TRUE(AllLand(1));
    EXPECT_EQ(container.Position(), slot.Object().Position());
    EXPECT_EQ(container.LocalScale(), Vec3(1));
    EXPECT_EQ(Hold().Count(Red), 1);
}

TEST_F(ObjectsMoverTest, EveryFlightLandsWhateverBecomesOfItsEnds) {
    ContainersManager& overhead = MakeGrid({1, 1, 1});
    ContainersManager& doomed = MakeGrid({1, 1, 1});
    ContainersManager& distant = MakeGrid({1, 1, 1}, {90'000, 0, 0});
    // Puts one source straight above its target, so that this flight covers no horizontal
    // distance.
    overhead.PlaceholderAt({0, 0, 0})->Object().SetPosition(Hold().GetEmptyPlace()->Object().Position() + UP * 30.f);
    for (ContainersManager* from : {&overhead, &doomed, &distant}) {
        Fill(*from, {Red});
        ASSERT_TRUE(Load(*from));
    }
    doomed.Object().Destroy();

    EXPECT_TRUE(AdvanceUntil([&] { return Hold().Count(Red) == 2; }, 1.5));
    EXPECT_TRUE(AllLand(3));
    EXPECT_EQ(Hold().Count(Red), 3);

    ContainersManager& vanishing = MakeGrid({1, 1, 1});
    ship->ObjectsMover().MoveObject(Hold().GetPlaceWithContainerOfType(Red), vanishing.GetEmptyPlace());
    vanishing.Object().Destroy();
    Advance(1);
    // Of the three containers in the hold, the one sent to the destroyed grid is gone.
    EXPECT_EQ(ContainersInSight(), 2);
}

TEST_F(ObjectsMoverTest, ARefusedContainerTakesAnotherSlotAndIsPooledOnlyWithoutOne) {
    ContainersManager& quay = MakeGrid({2, 1, 1});
    Fill(Hold(), {Red, Red, Red});
    ContainerPlaceholder* contested = quay.GetEmptyPlace();
    // All three aim at one slot of a grid with two: one gets it, one takes the other slot, and the
    // third finds none and leaves sight.
    for (int i = 0; i < 3; ++i) ship->ObjectsMover().MoveObject(Hold().GetPlaceWithContainerOfType(Red), contested);

    Advance(2);
    EXPECT_EQ(quay.Count(Red), 2);
    EXPECT_EQ(ContainersInSight(), 2);
}

TEST_F(ObjectsMoverTest, CargoInTheAirIsSavedAtFocusLoss) {
    ContainersManager& quay = MakeGrid({2, 1, 2});
    Fill(quay, {Red, Red, Red});
    while (Load(quay)) Frames(3);

    // The last container has been flying for just three frames here, so the save has to count it
    // at its destination.
    Relaunch();
    EXPECT_EQ(Hold().Count(Red), 3);
}

}  // namespace
}  // namespace test
