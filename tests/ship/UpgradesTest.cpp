/*
 * Checks ship upgrades from payment to hull: what a level costs, what is saved and loaded, and how
 * the hull, the hold and the draught follow. Launch brings up a ship from the current save and
 * Relaunch does so again, so values set in the save must come first. Upgrades made with true as
 * the last argument are free.
 */
#include "core/cargo/SpecialCargoManager.h"
#include "presentation/tweens/TweenBase.h"
#include "ship/hull/ShipResizer.h"
#include "ship/hull/ShipWeightHandler.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/core/CargoTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

class UpgradesTest : public CargoTest {
protected:
    UpgradeSystem& Upgrades() const { return ship->UpgradeSystem(); }
    // Measured along the ship's own axis, so the result does not depend on where the ship lies or
    // how it is turned.
    float LocalZ(const SceneObject& object) const { return ship->Object().ToLocal(object.Position()).z; }
};

TEST_F(UpgradesTest, ALevelIsPaidAppliedSavedAndAnnounced) {
    GameSaver::Save().MoneyCount = 61;
    Launch();
    std::vector<Upgrade> announced;
    Upgrades().OnUpgradeLevelChanged.Add([&](Upgrade upgrade) { announced.push_back(upgrade); });

    // Three of these five go through, and together they use up the 61 coins. The second Height and
    // the unknown value 7 are turned down without a charge or an announcement.
    for (const Upgrade upgrade : {Upgrade::Height, Upgrade::Height, Upgrade::Speed, Upgrade::Length, Upgrade(7)}) {
        Upgrades().UpgradeStat(upgrade, false);
    }
    EXPECT_EQ(ship->MoneyHolder().CurrencyCount(), 0);
    EXPECT_FALSE(ship->SpecialCargoManager().GetEmptyPlace());
    Upgrades().UpgradeSpeed(true);
    Upgrades().UpgradeLength(true);

    EXPECT_THAT(announced, ElementsAre(Upgrade::Height, Upgrade::Speed, Upgrade::Length, Upgrade::Length));
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Ship Height")).Times(1));
    // The first pass checks the running ship, the second one rebuilt from the save.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Hold().EmptyPlacesCount(), 2 * 2 * 6);
        EXPECT_EQ(ship->MoveController().MaxSpeed(), 150);
        EXPECT_TRUE(ship->SpecialCargoManager().GetEmptyPlace());
        Relaunch();
    }
}

TEST_F(UpgradesTest, SavedLevelsAreClampedAndNeverOverwrittenBeforeTheyAreRead) {
    GameSaver::Save().UpgradeLevels = {99, -4};
    BuildShip();
    // The saved levels are not read yet, so this step must be ignored; otherwise it would write
    // fresh levels over them.
    Upgrades().UpgradeLength(true);
    Advance(1);

    // The length of 99 is cut to the longest hull, 7 rows, and the height of -4 is raised to the
    // lowest, 1 layer.
    EXPECT_EQ(Hold().Size(), Int3(2, 1, 7));
    Upgrades().UpgradeSpeed(true);
    // The save held only two levels, so the list must also have grown to take the third.
    EXPECT_EQ(GameSaver::Save().UpgradeLevels.at(2), 1);
}

TEST_F(UpgradesTest, TheHullStaysWholeAndCentredUnderItsCargoAsItGrows) {
    Launch();
    ship->Object().SetPosition({9000, 0, -4000}).SetLocalEulerAngles({0, 130, 8});
    const ShipResizer& hull = ship->ShipResizer();
    // Faster than the hull can settle.
    while (Upgrades().LengthCanBeUpgraded()) {
        Upgrades().UpgradeLength(true);
        Frames(5);
    }
    Advance(1);

    // The joint moves forward by one part's size per row. Each segment must start exactly there,
    // with its row of cargo over its middle, so a gap or an overlap shows at the row where it
    // begins.
    float joint = LocalZ(hull.BackPart().ShipPart().ForwardConnectionPoint());
    for (int row = 0; row < 7; ++row) {
        const ShipPart& segment = *hull.ShipMiddleParts().at(std::size_t(row));
        EXPECT_NEAR(LocalZ(segment.Model().Object()), joint, 0.01);
        EXPECT_EQ(segment.Model().Object().LocalPosition(), Vec3(0));
        EXPECT_NEAR(LocalZ(Hold().PlaceholderAt({0, 0, row})->Object()), joint + segment.PartSize() / 2, 0.01);
        EXPECT_EQ(segment.Extras()->IsActive(), row % 4 == 0);
        joint += segment.PartSize();
    }
    EXPECT_NEAR(LocalZ(hull.FrontPart().ShipPart().Model().Object()), joint, 0.01);
    // The collider is centred on the ship, so the bow must end half its length ahead of the
    // origin.
    const float halfLength = ship->Object().Require<BoxCollider>().Size().z / 2;
    EXPECT_NEAR(LocalZ(hull.FrontPart().ShipPart().ForwardConnectionPoint()), halfLength, 1);
}

TEST_F(UpgradesTest, TheHullSettlesWithItsLoadAndRisesWithMoreRoom) {
    using enum ContainerTypes;
    Launch();
    const auto deckHeight = [&] {
        Advance(1);
        return Hold().Object().Position().y;
    };
    const float empty = deckHeight();
    Fill(Hold(), {Red, Red, Red, Red});
    const float halfFull = deckHeight();
    Upgrades().UpgradeHeight(true);

    EXPECT_LT(halfFull, empty);
    // Four containers fill half of 2 * 1 * 4 = 8 places, but a quarter of the 16 that a second
    // layer gives. Half the relative weight means half the sinking, hence the midpoint below.
    EXPECT_EQ(ship->ShipWeightHandler().CurrentRelativeWeight(), 0.25f);
    EXPECT_NEAR(deckHeight(), (empty + halfFull) / 2, 0.001);
}

}  // namespace
}  // namespace test
