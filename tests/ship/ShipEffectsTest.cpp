/*
 * Checks in the whole game that the ship's visual effects survive what disturbs them: the bow wave
 * a sudden jump of the ship, and the smoke puff its repeated use. Both tests repeat their steps,
 * because a fault in resetting or reusing an effect shows only the second time.
 */
#include "engine/render/ParticleSystem.h"
#include "ship/death/PlayerPositionLoader.h"
#include "ship/effects/PooledEffects.h"
#include "ship/effects/ShipSmokeController.h"
#include "ship/effects/ShipWaterTrailController.h"
#include "ship/effects/TrailController.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/GameTest.h"

namespace game {
namespace {

using namespace engine;
using test::Ship;
using ShipEffectsTest = test::GameTest;

TEST_F(ShipEffectsTest, TheBowWaveKeepsItsPlaceAndStillFollowsTheShipAfterAJump) {
    Start(SkipTutorial);
    const ShipWaterTrailController& wave = Ship().FrontTrailController();
    // The height is left out because the wave is held at a fixed height in the world, whatever the
    // ship does.
    const Vec2 onTheBow = Flat(wave.frontTrailTransform->LocalPosition());

    for (const Vec2& direction : {Vec2(1, 0), Vec2(0, -1)}) {
        player->Stick(direction);
        player->Wait(2);
        EXPECT_TRUE(wave.leftTrail->IsEmitting());
        EXPECT_NEAR(wave.frontTrailTransform->Position().y, wave.frontTrailsY, 0.01);
        player->Release();
        player->Wait(0.2);
        EXPECT_FALSE(wave.leftTrail->IsEmitting());

        Ship().Object().Require<PlayerPositionLoader>().LoadPosition(true);
        player->Frames(2);
        // A trail that was not cleared would stretch from the old place to the new one, and its
        // bounds would be far larger than its own width.
        for (const auto& trail : Ship().Object().GetAllInChildren<TrailRenderer>())
            EXPECT_LT(glm::length(trail->WorldBounds().extents), 2 * std::max(trail->startWidth, trail->endWidth));
    }
    EXPECT_EQ(Flat(wave.frontTrailTransform->LocalPosition()), onTheBow);
}

TEST_F(ShipEffectsTest, OnePuffIsReusedAndComesFromTheFunnelOfTheSavedHeight) {
    Start([](SaveGame& save) {
        SkipTutorial(save);
        save.UpgradeLevels = {0, 2, 0};
    });
    // The second saved level is the height, and level 2 selects the funnel at index 2.
    const Vec3 funnel = Ship().Object().Require<ShipSmokeController>()._smokeTargets.at(2)->Position();

    for (int upgrade = 0; upgrade < 2; ++upgrade) {
        Ship().UpgradeSystem().UpgradeStat(Upgrade::Speed, true);
        // The count stays at 1 in the second round too, when the first puff has been switched off
        // but not destroyed.
        ASSERT_EQ(All<ShipSmokeParticles>().size(), 1);
        const ShipSmokeParticles& puff = *All<ShipSmokeParticles>().front();
        EXPECT_TRUE(puff._particles->IsPlaying());
        EXPECT_LT(glm::distance(puff.Object().Position(), funnel), 2);
        player->Wait(2);
        EXPECT_FALSE(puff.Object().IsActive());
    }
}

}  // namespace
}  // namespace game
