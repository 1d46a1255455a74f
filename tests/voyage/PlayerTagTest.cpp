/*
 * Checks that, in an open world, exactly one collider carries the player tag and that the name of
 * its object is the ship's; a second tagged collider would fail too.
 */
#include "core/zones/PlayerTrigger.h"
#include "engine/physics/Collider.h"
#include "tests/pilot/GameTest.h"

namespace {

using namespace engine;
using namespace pilot;

using PlayerTagTest = test::GameTest;

TEST_F(PlayerTagTest, OnlyThePlayersHullCarriesIt) {
    StartInOpenWorld();
    std::vector<std::string> tagged;
    for (const Ref<Collider>& collider : All<Collider>()) {
        if (collider->HasTag(game::PlayerTrigger::PLAYER_TAG)) tagged.push_back(collider->Object().Name());
    }
    EXPECT_THAT(tagged, testing::ElementsAre(Ship().Object().Name()));
}

}  // namespace
