/*
 * Synthesises the game's sounds and measures their samples: length and peak for each, then the
 * seam of every loop and both ends of every effect. No audio is played.
 */
#include <gtest/gtest.h>

#include "content/sounds/Sounds.h"
#include "tests/support/Loudness.h"

namespace content::sounds {
namespace {

using engine::AudioClip;

std::vector<float> SamplesOf(const Clip& clip) {
    std::vector<float> samples = clip->synthesise();
    // Rounding may cost one sample. The peak must lie between -20 and -6 decibels, which keeps the
    // sounds comparable in loudness.
    EXPECT_NEAR(double(samples.size()), clip->seconds * AudioClip::SAMPLE_RATE, 1);
    EXPECT_GT(test::PeakDecibels(samples), -20);
    EXPECT_LT(test::PeakDecibels(samples), -6);
    return samples;
}

TEST(SoundsTest, NoLoopClicksAtItsSeam) {
    for (const Clip& loop : {HarbourTown(), Tropics(), OpenSea(), ShipEngine()}) {
        SCOPED_TRACE(loop->name);
        const std::vector<float> samples = SamplesOf(loop);
        // A click is a kink in the wave that is sharper than those around it.
        const auto kinkAt = [&](long offset) {
            // Wraps round as playback does, so -1 is the last sample. This holds for offsets no
            // further below zero than the clip is long.
            const auto at = [&](long i) { return samples[std::size_t(i + std::ssize(samples)) % samples.size()]; };
            // The change of slope at a sample: 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2, 0.1 gives
            // 0.2.
            return std::abs(at(offset - 1) - 2 * at(offset) + at(offset + 1));
        };
        float sharpestNearby = 0;
        // Starts at 2 to leave out the kinks at -1 and 0, the two whose three samples reach across
        // the seam.
        for (long offset = 2; offset < 500; ++offset) {
            sharpestNearby = std::max({sharpestNearby, kinkAt(offset), kinkAt(-offset)});
        }
        EXPECT_LE(std::max(kinkAt(-1), kinkAt(0)), sharpestNearby);
        EXPECT_GT(test::PeakDecibels(std::span(samples).last(500)), -50) << "a gap is no better than a click";
    }
}

TEST(SoundsTest, EveryEffectBeginsAndEndsSoftly) {
    std::vector effects{Handover(), ContainerThud(), CloudWhoosh(), Fanfare(), LevelUp(), Treasure(),
                        Crystal(),  GateOpening(),   Cannon(),      Splash(),  Hit(),     Explosion(),
                        Whale(),    Portal(),        Pop(),         Click()};
    std::ranges::copy(CoinChimes(), std::back_inserter(effects));
    for (const Clip& effect : effects) {
        SCOPED_TRACE(effect->name);
        const std::vector<float> samples = SamplesOf(effect);
        EXPECT_LT(test::PeakDecibels(std::span(samples).first(10)), -35);
        EXPECT_LT(test::PeakDecibels(std::span(samples).last(100)), -60);
    }
}

}  // namespace
}  // namespace content::sounds
