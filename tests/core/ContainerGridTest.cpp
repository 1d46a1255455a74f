/*
 * Exercises the container grid: the order of filling and taking, the counters through resizing,
 * the sides a stack leaves undrawn, and the sinks, spawners and despawners that work on it over
 * time. Grids come from MakeGrid and are filled from the pool. The tests compare the grid's own
 * counters with the containers seen in the scene, which shows up any that are lost or left behind.
 * Several hide the grid halfway through a timed process, because that is where such a process
 * could stall.
 */
#include "core/cargo/ContainerDespawner.h"
#include "engine/render/Aspect.h"
#include "engine/render/Renderer.h"
#include "tests/core/CargoTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum ContainerTypes;

using ContainerGridTest = CargoTest;

TEST_F(ContainerGridTest, FillsFromTheBottomAndGivesFromTheTop) {
    ContainersManager& grid = MakeGrid({2, 2, 2});
    int refusals = 0;
    grid.OnHasNoPlaces.Add([&] { ++refusals; });

    // Indices are (x, y, z) with y as the layer. Filling runs along x, then z, then up, so four
    // containers close the bottom layer and the fifth starts the next one.
    for (const Int3& expected : {Int3(0, 0, 0), Int3(1, 0, 0), Int3(0, 0, 1), Int3(1, 0, 1), Int3(0, 1, 0)}) {
        EXPECT_EQ(grid.GetEmptyPlace()->PlaceholderIndex, expected);
        Fill(grid, {Red});
    }
    EXPECT_EQ(grid.GetPlaceWithContainerOfType(Red)->PlaceholderIndex, Int3(0, 1, 0));
    // Empty slots exist at this point, but None is not a kind that can be asked for.
    EXPECT_FALSE(grid.GetPlaceWithContainerOfType(None));

    // Freezing reserves (1, 1, 0), so the two blue containers go to the slots behind it. That
    // makes 7 containers in 8 slots: no place is offered, yet the grid is not full and announces
    // nothing. Once the reserved slot is filled as well, the next request counts as a refusal.
    grid.GetEmptyPlace()->FreezeHolder();
    Fill(grid, {Blue, Blue});
    EXPECT_FALSE(grid.GetEmptyPlace());
    EXPECT_EQ(refusals, 0) << "the last slot is reserved, not occupied";
    EXPECT_TRUE(grid.PlaceholderAt({1, 1, 0})->PlaceObject(ContainersBuffer::GetContainer(Blue)));
    EXPECT_FALSE(grid.GetEmptyPlace());
    EXPECT_EQ(refusals, 1);
}

TEST_F(ContainerGridTest, AColumnSettlesOverATakenContainer) {
    ContainersManager& grid = MakeGrid({1, 3, 1});
    Fill(grid, {Red, Green, Blue});

    // Red lies at the bottom, so taking it must lower green and blue by one layer each and leave
    // the gap at the top.
    EXPECT_EQ(grid.GetContainerAndRemoveItFromPlace(Red)->ContainerType(), Red);

    EXPECT_EQ(TypeAt(grid, {0, 0, 0}), Green);
    EXPECT_EQ(TypeAt(grid, {0, 1, 0}), Blue);
    EXPECT_EQ(TypeAt(grid, {0, 2, 0}), None);
    EXPECT_EQ(grid.ContainersTotalCount(), 2);
    EXPECT_EQ(grid.EmptyPlacesCount(), 1);
}

TEST_F(ContainerGridTest, ResizingKeepsTheCountersTrue) {
    ContainersManager& grid = MakeGrid({2, 1, 2});
    Fill(grid, {Red, Red, Green});

    // The width of 5 is cut to 3, which gives 3 * 2 * 2 = 12 slots, and 12 - 3 containers leaves 9
    // empty.
    grid.ChangeSize({5, 2, 2});
    EXPECT_EQ(grid.Size(), Int3(3, 2, 2));
    EXPECT_EQ(grid.EmptyPlacesCount(), 9);

    // Green stands alone in the second row and goes with it. Of the 3 * 2 * 1 = 6 slots left, the
    // two red ones take 2. Adding the row again must bring back empty slots and not the green
    // container.
    grid.ChangeLength(1);
    EXPECT_EQ(grid.Count(Green), 0);
    EXPECT_EQ(grid.EmptyPlacesCount(), 4);
    grid.ChangeLength(2);
    EXPECT_EQ(ContainersInSight(), 2);

    Fill(grid, {Blue});
    EXPECT_EQ(grid.Count(Blue), 1) << "collected twice, but counted once";
    // A negative height acts like none: the grid has no slots and holds no containers.
    grid.ChangeHeight(-1);
    EXPECT_EQ(grid.EmptyPlacesCount() + grid.ContainersTotalCount(), 0);
}

/// What a stack leaves out of the picture of the container in that slot.
std::uint8_t CoveredAt(const ContainersManager& grid, Int3 index) {
    return grid.PlaceholderAt(index)->CurrentContainer()->Renderers().at(0)->coveredSides;
}

/// The side of the container in `index` that faces the one in `other`.
std::uint8_t SideTowards(const ContainersManager& grid, Int3 index, Int3 other) {
    // The side is worked out from the positions of the two slots, so the expectations do not
    // depend on which bit belongs to which direction.
    return Aspect::SidesOf(grid.PlaceholderAt(other)->Object().Position() -
                           grid.PlaceholderAt(index)->Object().Position());
}

TEST_F(ContainerGridTest, AStackDrawsItsShellAndUncoversAtOnceWhatATakenContainerBares) {
    const std::uint8_t TOP = Aspect::SidesOf(UP);
    // With two columns each container has an open side; with three there is a middle column closed
    // in on both sides.
    for (const int columns : {2, 3}) {
        ContainersManager& grid = MakeGrid({columns, 3, 3});
        for (int i = 0; i < columns * 9; ++i) Fill(grid, {Red});
        Frames();
        EXPECT_EQ(CoveredAt(grid, {0, 0, 1}), 0) << "a container that has just landed covers nothing";

        Advance(1);
        // Its top is under another, and the gap to the next column is roofed and closed at both ends. The gaps to
        // the next rows run out to the open side of the stack.
        EXPECT_EQ(CoveredAt(grid, {0, 0, 1}), TOP | SideTowards(grid, {0, 0, 1}, {1, 0, 1})) << columns;
        EXPECT_EQ(CoveredAt(grid, {0, 0, 0}), TOP) << "the end of the gap is open";
        EXPECT_EQ(CoveredAt(grid, {0, 2, 1}), 0) << "on top";
        if (columns == 3) {
            EXPECT_EQ(CoveredAt(grid, {1, 1, 1}), 0b110111) << "buried but for its bottom";
        }

        // Taking starts at the top and the far end, so this is the container from (columns - 1, 2,
        // 2). The rest is drawn whole at once, so that no hole shows, and the next frame covers
        // again what is still hidden. The slot underneath now has a bare top.
        Container& taken = *grid.GetContainerAndRemoveItFromPlace(Red);
        EXPECT_EQ(taken.Renderers().at(0)->coveredSides, 0);
        EXPECT_EQ(CoveredAt(grid, {0, 0, 1}), 0) << "before the frame ends";
        Frames();
        EXPECT_EQ(CoveredAt(grid, {0, 0, 1}), TOP | SideTowards(grid, {0, 0, 1}, {1, 0, 1}));
        EXPECT_EQ(CoveredAt(grid, {columns - 1, 1, 2}), 0) << "under the gap";
        // The next grid is made at the same position, so this one has to go first.
        grid.Object().Destroy();
    }
}

TEST_F(ContainerGridTest, ASinkPoolsWhatLandsInItEvenWhenHiddenMeanwhile) {
    ContainersManager& grid = MakeGrid({1, 1, 1});
    // An infinite slot stays free after taking a container, so one slot accepts both red ones and
    // the count remains 0. They stay in sight until they have landed and return to the pool.
    grid.PlaceholderAt({0, 0, 0})->SetIsInfinite(true);

    Fill(grid, {Red, Red});
    EXPECT_EQ(grid.ContainersTotalCount(), 0);
    EXPECT_EQ(ContainersInSight(), 2);
    Advance(1);
    EXPECT_EQ(ContainersInSight(), 0);

    Fill(grid, {Red});
    // After eight frames the container is still on its way out. Hiding the grid interrupts it, and
    // another one lands while the grid is hidden; both must still end up in the pool.
    Frames(8);
    grid.Object().SetActive(false);
    Fill(grid, {Red});
    grid.Object().SetActive(true);
    Advance(1);
    EXPECT_EQ(ContainersInSight(), 0);
    // A container interrupted halfway has to regain its full scale, or it would be handed out
    // again in the wrong size.
    for (const auto& container : SceneObject::FindAll<Container>(Search::IncludeInactive)) {
        EXPECT_EQ(container->Renderers().front()->Object().LocalScale(), Vec3(1));
    }
    EXPECT_EQ(SceneObject::FindAll<Container>(Search::IncludeInactive).size(), 2) << "they are used again";
}

TEST_F(ContainerGridTest, ASpawnerRefillsStepByStepAndCatchesUpAfterBeingHidden) {
    ContainersManager& grid = MakeGrid({2, 2, 2});
    content::AddSpawner(grid, Green, 8);
    Frames(4);
    ASSERT_EQ(grid.Count(Green), 8);

    while (Container* container = grid.GetContainerAndRemoveItFromPlace(Green)) container->Remove();
    // The refill runs at one container a second, so 2.5 seconds give 2. The hidden 3.4 seconds
    // count as well, which makes 5.9 in total and 5 containers as soon as the grid is shown.
    Advance(2.5);
    EXPECT_EQ(grid.Count(Green), 2);

    grid.Object().SetActive(false);
    Advance(3.4);
    grid.Object().SetActive(true);
    EXPECT_EQ(grid.Count(Green), 5);
    EXPECT_TRUE(AdvanceUntil([&] { return !grid.HasEmptyPlaces(); }, 4));
}

TEST_F(ContainerGridTest, FirstFillsAreSpreadOverFramesAndALoneSlotRefillsAfterBeingHidden) {
    std::vector<Ref<ContainerPlaceholder>> slots;
    for (int i = 0; i < 12; ++i) {
        Spawn([&](SceneObject& zone) {
            slots.emplace_back(content::AddSlot(zone));
            zone.Add<ContainerSpawner>()._respawnDelayInSec = 2;
        });
    }
    ASSERT_TRUE(AdvanceUntil([] { return ContainersInSight() > 0; }));
    // No more than five slots get their first container in one frame, so twelve take three frames:
    // 5, 10, 12.
    for (const int expected : {5, 10, 12}) {
        EXPECT_EQ(ContainersInSight(), expected);
        Frames();
    }

    slots[0]->GetObject()->Remove();
    // Hiding and showing the zone must neither lose the 2 second delay nor start the refill early:
    // the slot is empty at 1.9 seconds and filled at 2.1.
    slots[0]->Object().Parent()->SetActive(false).SetActive(true);
    Advance(1.9);
    EXPECT_TRUE(slots[0]->IsEmpty());
    Advance(0.2);
    EXPECT_TRUE(slots[0]->HasContainer());
}

TEST_F(ContainerGridTest, ADespawnerClearsItsGridAfterTheDelayOrWhenHidden) {
    ContainersManager& grid = MakeGrid({2, 1, 2});
    grid.Object().Add<ContainerDespawner>([&](ContainerDespawner& despawner) { despawner._manager = grid; });

    Fill(grid, {Red});
    Advance(20);
    Fill(grid, {Red});
    // The first container has now lain for 24.5 seconds and the second for 4.5. One second later
    // both go, because the countdown runs from the first.
    Advance(4.5);
    EXPECT_EQ(grid.ContainersTotalCount(), 2);
    Advance(1);
    EXPECT_EQ(grid.ContainersTotalCount(), 0) << "the second container did not restart the countdown";

    Fill(grid, {Red});
    // Hiding does not wait for the countdown. The container is gone even though the grid is shown
    // again in the same step.
    grid.Object().SetActive(false).SetActive(true);
    EXPECT_EQ(ContainersInSight(), 0);

    // A clock set back a day meanwhile stops nothing.
    Advance(26);
    run->SetWallClock(Time::UtcNow() - std::chrono::hours(24));
    // The 26 seconds before this outlast any countdown left from earlier, so this container has to
    // start its own, with the clock already set back.
    Fill(grid, {Red});
    Advance(25.5);
    EXPECT_EQ(grid.ContainersTotalCount(), 0);
}

}  // namespace
}  // namespace test
