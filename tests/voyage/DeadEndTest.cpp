#include <set>
#include <sstream>

#include "core/cargo/ContainersManager.h"
#include "core/ports/PortBuyZone.h"
#include "tests/pilot/GameTest.h"
#include "tests/pilot/player/Player.h"

namespace game {
namespace {

using namespace engine;

constexpr double MINUTES = 60;

/// A player who is down to nothing, or whose hold is full of one kind, at a stage of the voyage.
class DeadEndTest : public test::GameTest, public testing::WithParamInterface<bool> {
protected:
    /// At the home coast, just past the tutorial, or with the way to the gate open and a half-grown ship.
    pilot::SaveEdit Stage() {
        Boot();
        if (!GetParam()) return SkipTutorial;
        return pilot::WorldBeforeTheGate();
    }

    /// Whether a player who starts from `stage` with no coins and a hold of `cargo` soon sells something, or has
    /// earned coins by other means, whether they are still in hand or already spent.
    bool EarnsAgain(const pilot::SaveEdit& stage, Int3 hold, ContainerTypes cargo, std::ostream& timeline) {
        Start([&](SaveGame& save) {
            stage(save);
            save.MoneyCount = 0;
            save.ContainersData = {.HasData = true, .SizeValues = {hold.x, hold.y, hold.z}};
            if (cargo != ContainerTypes::None)
                save.ContainersData.ContainerTypes.assign(std::size_t(hold.x * hold.y * hold.z), int(cargo));
        });
        timeline << "With no coins and a hold of " << NameOf(cargo) << "\n";
        const pilot::Voyage spell = pilot::Play(*player, 4 * MINUTES, timeline);
        return spell.firstSale || spell.firstCloud || spell.firstUpgrade || test::Coins() > 0;
    }
};

TEST_P(DeadEndTest, WithNoCoinsAndAnEmptyHoldOrAFullHoldOfAnyKindOnSaleThePlayerEarnsAgain) {
    const pilot::SaveEdit stage = Stage();
    Start(stage);
    const Int3 hold = test::Ship().ContainerManager().Size();
    std::set<ContainerTypes> kinds{ContainerTypes::None};
    for (const auto& zone : pilot::AllPresent<PortBuyZone>()) {
        // Special cargo has a hold of its own.
        if (zone->ContainerType() != ContainerTypes::Special) kinds.insert(zone->ContainerType());
    }
    ASSERT_GT(kinds.size(), 1u);

    std::ostringstream timeline;
    for (const ContainerTypes cargo : kinds) EXPECT_TRUE(EarnsAgain(stage, hold, cargo, timeline)) << NameOf(cargo);
    if (HasFailure()) std::cout << timeline.str();
}

INSTANTIATE_TEST_SUITE_P(Stages, DeadEndTest, testing::Bool(),
                         [](const auto& stage) { return stage.param ? "BeforeTheGate" : "AtHome"; });

}  // namespace
}  // namespace game
