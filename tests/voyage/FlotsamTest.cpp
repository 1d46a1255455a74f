/*
 * Sails the ship through patches of floating cargo and compares what is in the hold with what is
 * still afloat. Patch picks a row of the world tables, and the other helpers find its rafts by the
 * site's name and steer to its position, so a game must be running before they are used.
 */
#include <gmock/gmock.h>

#include "content/tables/WorldTables.h"
#include "core/cargo/ContainersManager.h"
#include "core/transfer/PickableZone.h"
#include "tests/pilot/GameTest.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

class FlotsamTest : public GameTest {
protected:
    /// Of the home coast.
    static content::FlotsamRow Patch(bool respawns) {
        const auto& rows = content::Tables().parts.front().flotsam;
        // The search result is used at once, so the first part's table must hold a row of the sort
        // asked for.
        return *std::ranges::find(rows, respawns,
                                  [](const content::FlotsamRow& row) { return row.respawnSeconds.has_value(); });
    }
    static std::vector<Ref<PickableZone>> RaftsOf(const content::FlotsamRow& patch) {
        return SceneObject::Find(patch.site.name)->GetAllInChildren<PickableZone>();
    }
    static int CargoAfloat(const content::FlotsamRow& patch) {
        return int(
            std::ranges::count_if(RaftsOf(patch), [](const auto& raft) { return raft->_placeholder->HasContainer(); }));
    }
    void SailThrough(const content::FlotsamRow& patch) {
        // Starts 250 units short of the centre, so the ship crosses part of the patch under sail.
        PutShipAt(patch.site.at - Vec2(0, 250));
        player->Sail(patch.site.at);
        player->Wait(1);
    }
    static ContainersManager& Hold() { return Ship().ContainerManager(); }
};

TEST_F(FlotsamTest, WhatIsTakenOfAOneOffPatchIsAboardAfterARestartAndNotAfloat) {
    const content::FlotsamRow patch = Patch(false);
    StartInOpenWorld();
    SailThrough(patch);
    const int taken = Hold().Count(patch.cargo);
    // With nothing taken, the checks after the restart would prove nothing.
    ASSERT_GT(taken, 0);
    EXPECT_TRUE(pilot::SightOf("Cargo").isVisible);

    Restart();
    EXPECT_EQ(Hold().Count(patch.cargo), taken);
    EXPECT_EQ(CargoAfloat(patch), patch.count - taken);
}

TEST_F(FlotsamTest, ADriftComesBackAndAFullHoldLeavesItAfloat) {
    const content::FlotsamRow patch = Patch(true);
    StartInOpenWorld();
    SailThrough(patch);
    EXPECT_LT(CargoAfloat(patch), patch.count);
    // Moves the ship off the centre, so that it does not pick up cargo as it returns.
    PutShipAt(patch.site.at - Vec2(0, 250));
    player->Wait(*patch.respawnSeconds);
    EXPECT_EQ(CargoAfloat(patch), patch.count);

    // Read before the new start, whose edit needs it: a hold of 2 by 3 by 1 would get six entries.
    const Int3 size = Hold().Size();
    Start([&](SaveGame& save) {
        save.ContainersData.ContainerTypes.assign(std::size_t(size.x * size.y * size.z), int(patch.cargo));
    });
    PutShipAt(patch.site.at);
    player->Wait(0.5);
    EXPECT_EQ(CargoAfloat(patch), patch.count);
    EXPECT_THAT(VisibleTexts(), testing::Contains("hold is full"));
}

}  // namespace
}  // namespace test
