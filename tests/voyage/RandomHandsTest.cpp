/*
 * Plays the game with random input for a long stretch, then checks that it still obeys. Each pass
 * of the loop draws one action from a single random generator and hands it to the engine's input
 * or to the run itself. Once enough frames have passed, or a check has failed, the screen is
 * cleared and the ship must still float on water and sail.
 */
#include "engine/base/Rng.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "tests/pilot/GameTest.h"
#include "tests/support/Sanitizers.h"

namespace {

using namespace engine;

/// Fingers that come down anywhere, move anyhow and are lifted late or never, and a player who looks away.
class RandomHandsTest : public test::GameTest {
protected:
    Vec2 Anywhere() { return {rng.Range(0.f, Screen::Width()), rng.Range(0.f, Screen::Height())}; }

    /// Some fingers come down together, wander and are lifted, perhaps one by one.
    void Fidget(int fingers) {
        std::vector<std::pair<Vec2, Vec2>> strokes;
        for (int finger = 0; finger < fingers; ++finger) {
            const Vec2 from = Anywhere();
            // About half the fingers get the same start and end, so they rest in place.
            strokes.emplace_back(from, rng.Value() < 0.5f ? from : Anywhere());
            Input::Press(finger, from);
        }
        const int frames = rng.Range(1, 90);
        // Counting from 1 brings the last frame exactly to the end of the stroke: 4 frames give
        // 0.25, 0.5, 0.75 and 1.
        for (int frame = 1; frame <= frames; ++frame) {
            for (int finger = 0; const auto& [from, to] : strokes) {
                Input::Move(finger++, glm::mix(from, to, float(frame) / float(frames)));
            }
            if (rng.Value() < 0.01f) LookAway();
            Frames();
        }
        for (int finger = 0; finger < fingers; ++finger) {
            Input::Lift(finger);
            // A frame between two lifts lets the game see the remaining fingers still down, as
            // when a pinch turns into a drag.
            if (rng.Value() < 0.3f) Frames();
        }
        Frames();
    }

    void LookAway() {
        run->SetFocus(false);
        run->Tick(rng.Value() < 0.8f ? rng.Range(0.f, 5.f) : rng.Range(60.f, 100'000.f));
        run->SetFocus(true);
    }

    Rng rng{5};
};

TEST_F(RandomHandsTest, TouchesPinchesAndFocusChangesForALongStretchBreakNothingAndLeaveTheShipAfloat) {
    Start();
    const auto frames = std::uint64_t((test::IS_SANITIZED ? 4 : 30) * 60 / FRAME);
    // The count is looked at only between actions, so the last one may run past it.
    for (const auto start = Time::FrameCount(); Time::FrameCount() - start < frames && !HasFailure();) {
        const float pick = rng.Value();
        if (pick < 0.55f) {
            Fidget(1);
        } else if (pick < 0.75f) {
            Fidget(2);
        } else if (pick < 0.8f) {
            Fidget(rng.Range(3, 6));
        } else if (pick < 0.85f) {
            Input::Wheel(rng.Range(-5.f, 5.f), Anywhere());
            Frames();
        } else if (pick < 0.9f) {
            LookAway();
        } else {
            Frames(rng.Range(1, 600));
        }
    }

    // Whatever the fingers left open is closed, and the ship, afloat again if it was sunk, sails on.
    player->ClearScreen();
    ASSERT_TRUE(player->WaitUntil([] { return !pilot::IsSunk(); }, 30));
    player->SeaChart().Update();
    const Vec2 place = test::PlaceOf(test::Ship()), open = place + player->SeaChart().Seaward(place) * 40.f;
    // With both ends the same, this asks whether the ship's own place is water.
    EXPECT_TRUE(player->SeaChart().IsWaterBetween(place, place));
    EXPECT_NO_THROW(player->Sail(open));
    EXPECT_LT(glm::distance(test::PlaceOf(test::Ship()), open), 20);
}

}  // namespace
