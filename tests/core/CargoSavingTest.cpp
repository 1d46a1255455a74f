/*
 * Checks that the containers in the ship's holds survive leaving and restarting the game, and that
 * a damaged record loses as little as possible. A test fills the holds and lets Away write
 * ContainersData, or writes the record by hand, and then launches a ship that restores it. The
 * last test sets two saved flags and looks at the zone that sells special cargo.
 */
#include "core/cargo/SpecialCargoBuyZoneLogic.h"
#include "core/cargo/SpecialCargoManager.h"
#include "core/save/SpecialObjectSaver.h"
#include "tests/core/CargoTest.h"
#include "world/clouds/CloudsSaver.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using enum ContainerTypes;
using testing::ElementsAre;

using CargoSavingTest = CargoTest;

TEST_F(CargoSavingTest, BothHoldsComeBackSlotForSlot) {
    GameSaver::Save().UpgradeLevels = {2, 1, 0};
    Launch();
    Fill(Hold(), {Red, Blue});
    Hold().PlaceholderAt({1, 1, 0})->PlaceObject(ContainersBuffer::GetContainer(Oil));
    Fill(ship->SpecialCargoManager(), {Special});

    Away(1);
    const ContainersSaveData& data = GameSaver::Save().ContainersData;
    EXPECT_THAT(data.SizeValues, ElementsAre(2, 2, 6));
    EXPECT_THAT(std::span(data.ContainerTypes).first(3), ElementsAre(1, 3, -1));
    // A slot's index is x + z * width + y * length * width. For (1, 1, 0) in the saved size of 2
    // by 2 by 6 that is 1 + 0 + 1 * 6 * 2 = 13. Empty slots are written as -1.
    EXPECT_EQ(data.ContainerTypes.at(13), 7);

    // One more length level makes the hold 7 rows long, where the oil's slot would have index 15.
    // The record must therefore be read with the size saved in it, not with the present one.
    GameSaver::Save().UpgradeLevels = {3, 1, 0};
    GameSaver::SaveChanged();
    Relaunch();
    EXPECT_EQ(Hold().Length(), 7);
    EXPECT_EQ(TypeAt(Hold(), {1, 1, 0}), Oil);
    EXPECT_EQ(Hold().ContainersTotalCount(), 3);
    EXPECT_EQ(ship->SpecialCargoManager().Count(Special), 1);
}

TEST_F(CargoSavingTest, AHoldThatIsNotRestoredYetIsNotWritten) {
    GameSaver::Save().ContainersData = {true, {1, 1, 2}, {2, 4}};
    BuildShip();
    // Away comes once before the first frame and then between the following ones, so the hold is
    // caught at several stages of starting up. Writing it while still empty would wipe the two
    // saved containers.
    for (int frame = 0; frame < 6; ++frame) {
        Away(1);
        Frames();
    }
    EXPECT_EQ(Hold().ContainersTotalCount(), 2);
}

TEST_F(CargoSavingTest, WhatIsSoundInADamagedRecordIsRestored) {
    // Rows beyond the hold, kinds that do not exist, one entry too few, and special cargo for a locked hold.
    GameSaver::Save().ContainersData = {true, {1, 1, 7}, {1, 99, 0, -7, 2, 3}, 5};
    Launch();

    // The entries 1, 2 and 3 name real kinds and come back, while 99, 0 and -7 give nothing. Index
    // 6 lies past the six entries, so it is logged and skipped.
    EXPECT_EQ(Hold().ContainersTotalCount(), 3);
    EXPECT_EQ(ContainersInSight(), 3);
    EXPECT_THAT(log, testing::Contains("0 + 6 * 1 + 0 * 7 * 1 = 6 is out"));
}

TEST_F(CargoSavingTest, ContainersWithoutTheirPlacesTakeFreeOnesAndOnlyWhatDoesNotFitIsLeft) {
    Launch();
    const int places = Hold().PlacesCount();
    const std::vector<int> full(std::size_t(places), 2);
    // Each case gives a saved size, the saved kinds and how many must return. The sizes are a
    // senseless one, none, one that is wider than the hold and needs more entries than there are,
    // and a sound one of 3 * 10 * 20 = 600 slots.
    const struct {
        std::vector<int> size, types;
        int kept;
    } cases[]{{{std::numeric_limits<int>::max(), -1}, {1}, 1},
              {{}, full, places},
              {{3, Hold().Height(), Hold().Length()}, full, places},
              {{3, 10, 20}, std::vector(600, 3), places}};
    for (const auto& [size, types, kept] : cases) {
        // Restart empties the scene, so the pools have to be back before Launch takes containers
        // from them.
        Restart();
        AddPools();
        GameSaver::Save().ContainersData = {true, size, types};
        Launch();
        EXPECT_EQ(Hold().ContainersTotalCount(), kept) << types.size();
        EXPECT_EQ(ContainersInSight(), kept) << types.size();
    }
    EXPECT_THAT(log, testing::Contains(
                         fmt::format("{} saved containers do not fit in the hold and are left behind", 600 - places)));
}

TEST_F(CargoSavingTest, ASpecialBuyZoneShowsOnlyBetweenItsTwoSteps) {
    Spawn([](SceneObject& clouds) {
        clouds.SetName("[CLOUDS]");
        clouds.Add<CloudsSaver>();
    });
    for (const auto& [isAvailable, isDone] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        GameSaver::Save().SpecialsSave = {isAvailable, isDone};
        bool hasCompleted = false;
        const auto& logic = Make<SpecialCargoBuyZoneLogic>([&](SpecialCargoBuyZoneLogic& made) {
            made._buyZone = made.Object().AddChild("Zone");
            made._specialCargoSaver = made.Object().Add<SpecialObjectSaver>();
            made._currentSaver = made.Object().Add<SpecialObjectSaver>();
            // This saver reads entry 1, isDone, while the other keeps its default id for entry 0,
            // isAvailable. The zone shows for true and false; true and true announces completion
            // instead; the two cases without isAvailable do neither.
            made._currentSaver->_uniqueID = 1;
            made.OnCompletedActivation.Add([&] { hasCompleted = true; });
        });
        Advance(1);
        EXPECT_EQ(logic._buyZone->IsActive(), isAvailable && !isDone);
        EXPECT_EQ(hasCompleted, isAvailable && isDone);
    }
}

}  // namespace
}  // namespace test
