/*
 * Starts a one-second timer, pauses it halfway and lets it run on, to check that a pause adds no
 * time and that the end is announced once.
 */
#include "presentation/behaviours/SimpleTimer.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using SimpleTimerTest = test::EngineTest;

TEST_F(SimpleTimerTest, KeepsItsTimeWhilePausedAndEndsOnceAtItsTarget) {
    auto& timer = Make<SimpleTimer>();
    int ends = 0;
    timer.OnTimeEnd.Add([&] { ++ends; });

    timer.StartTimer(1);
    Advance(0.5);
    timer.Pause();
    Advance(2);
    EXPECT_NEAR(timer.CurrentTimeValue(), 0.5, 0.001);
    EXPECT_EQ(ends, 0);

    timer.Play();
    Advance(2);
    // The last advance goes 1.5 seconds past the target, yet the value stops at exactly 1.
    EXPECT_EQ(timer.CurrentTimeValue(), 1);
    EXPECT_TRUE(timer.IsTimeEnd);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace game
