/*
 * Checks when a PlayerTrigger reports the ship entering and leaving, by playing one-letter scripts
 * of moves and stick changes. Both events write into the same string as the steps, so the order of
 * steps and events is compared as one text.
 */
#include "tests/ship/SailingTest.h"

namespace {

using namespace engine;
using namespace game;

class PlayerTriggerTest : public test::SailingTest {
protected:
    PlayerTriggerTest() {
        helm->SetMoveSpeed(0);
        Spawn([this](SceneObject& object) { zone = AddBox(object, ZONE, INSIDE, Vec3(50)).Add<PlayerTrigger>(); });
        zone->OnTriggerEnterEvent.Add([this] { events += '+'; });
        zone->OnTriggerExitEvent.Add([this] { events += '-'; });
        Frames(3);
    }

    /// Plays a script: come In, go Out, Hold, Release, switch the zone off and on (Blink), Wait.
    /// Gives it back with each enter (+) and exit (-) after the step that raised it.
    std::string Play(std::string_view script) {
        for (const char step : script) {
            // Marks are skipped as steps, which lets one string be both the script and its
            // expected result.
            if (step == '+' || step == '-') continue;
            events += step;
            if (step == 'I' || step == 'O') ship->Object().SetPosition(step == 'I' ? INSIDE : Vec3(0));
            if (step == 'H') Hold({0, 1});
            if (step == 'R') Release();
            if (step == 'B') zone->Object().SetActive(false).SetActive(true);
            if (step == 'W') Advance(1);
            // Gives the trigger time to raise its event before the next step's letter is written.
            Frames(2);
        }
        return std::exchange(events, {});
    }
    void Expect(const std::string& script) { EXPECT_EQ(Play(script), script); }

    static constexpr Vec3 INSIDE{500, 0, 0};
    Ref<PlayerTrigger> zone;
    std::string events;
};

TEST_F(PlayerTriggerTest, TheShipIsInsideOnlyWhileTheStickIsReleased) {
    // Entering with the stick held raises nothing. Each release then enters and each hold exits,
    // so leaving while held adds no second exit.
    Expect("HIR+H-R+H-OR");
    Expect("I+O-");
}

TEST_F(PlayerTriggerTest, OtherZonesIgnoreTheStick) {
    zone->_speedValueToActivate = 5001;
    Expect("HI+RHO-R");
    // Restored so that the second setting is tested on its own.
    zone->_speedValueToActivate = 0;
    zone->_playerInputDependent = false;
    Expect("HI+RHO-R");
}

TEST_F(PlayerTriggerTest, AZoneEnabledAgainUnderTheShipWaitsForItToComeBack) {
    // After the blink neither the release nor the wait counts as entering; the ship must go out
    // and come in again. With the flag set, the release is enough, and a further blink raises
    // nothing by itself.
    Expect("HIBRWOI+O-");
    zone->_triggerUnitOnEnable = true;
    Expect("HIBR+BO-");
}

TEST_F(PlayerTriggerTest, OtherShipsRaiseNothing) {
    ship->Object().SetTag("");
    Expect("IWO");
}

}  // namespace
