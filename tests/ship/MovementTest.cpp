/*
 * Steers the bare ship of SailingTest with a simulated finger and checks its speed, heading, heel
 * and events, and how it meets a coast. Hold and Release run frames themselves, so some movement
 * has already happened when they return.
 */
#include "offers/adverts/AdShower.h"
#include "ship/movement/PlayerInput.h"
#include "tests/ship/SailingTest.h"
#include "world/map/GlobalMapLogic.h"

namespace {

using namespace engine;
using namespace game;

using MovementTest = test::SailingTest;

TEST_F(MovementTest, APressGetsTheShipUnderWayOnceAndItGlidesToRest) {
    std::string events;
    helm->OnStartMoving.Add([&] { events += "start "; });
    helm->OnStoppedMoving.Add([&] { events += "stop "; });
    Hold({0, 1});
    Advance(2);
    EXPECT_NEAR(helm->CurrentSpeed(), 100, 0.1);

    Release();
    const float releasedAt = ShipPosition().z;
    Advance(3);
    // A speed of 100 that decays at a rate of 5 covers about 100 / 5 = 20 units; the frames inside
    // Release use up the first few.
    EXPECT_NEAR(ShipPosition().z - releasedAt, 15, 2);
    EXPECT_NEAR(helm->CurrentSpeed(), 0, 0.01);

    helm->SetMoveSpeed(9);
    Hold({0, 1});
    Advance(2);
    Release();
    EXPECT_EQ(events, "start stop ");
}

TEST_F(MovementTest, ASharpTurnCutsTheSpeedAndHeelsTheShip) {
    // With the bow held north, the stick stays 90 degrees off, past the breaking angle of 60, and
    // the speed settles at 100 * 0.25 = 25.
    helm->_rotateSpeed = 0;
    Hold({1, 0});
    Advance(3);
    EXPECT_NEAR(helm->CurrentSpeed(), 25, 0.1);
    EXPECT_NEAR(helm->_rollRoot->LocalEulerAngles().z, 15, 0.1);

    helm->_rotateSpeed = 5;
    Advance(3);
    EXPECT_NEAR(ship->Object().Forward().x, 1, 0.001);
    EXPECT_NEAR(helm->CurrentSpeed(), 100, 0.1);
    EXPECT_LT(Angle(helm->_rollRoot->LocalRotation(), NO_ROTATION), 0.2);
}

TEST_F(MovementTest, AShipThatMayNotMoveNeitherSailsNorTurns) {
    helm->SetCanMove(false);
    Hold({1, 0});
    Advance(1);
    EXPECT_TRUE(helm->IsMoving());
    EXPECT_EQ(ShipPosition(), Vec3(0));
    EXPECT_EQ(ship->Object().Forward(), FORWARD);
}

TEST_F(MovementTest, TheShipStopsAtACoastAheadAndSlidesAlongOneAtAnAngle) {
    Spawn([](SceneObject& coast) { AddBox(coast, OBSTACLE, {0, 0, 150}, {2000, 50, 100}); });
    Hold({0, 1});
    Advance(4);
    // The near face of the coast is at 150 - 50 / 2 = 125, so the ship halts some 34 units short
    // of it.
    EXPECT_NEAR(ShipPosition().z, 91, 2);

    Hold({1, 1});
    Advance(4);
    EXPECT_GT(ShipPosition().x, 150);
    EXPECT_LT(ShipPosition().z, 100);
}

TEST_F(MovementTest, AnAdvertOrTheOpeningMapLetsGoOfTheStick) {
    Make<PlayerInputDisabler>();
    Hold({0, 1});
    GlobalMapLogic::OnStateChange->Raise(false);
    EXPECT_TRUE(helm->Joystick()->IsPressed());
    GlobalMapLogic::OnStateChange->Raise(true);
    EXPECT_FALSE(helm->Joystick()->IsPressed());

    // The stick has let go but the finger is still down, and it must be lifted before Hold can
    // press anew.
    Release();
    Hold({0, 1});
    AdShower::OnShowAD->Raise();
    Frames();
    EXPECT_FALSE(helm->IsMoving());
}

TEST_F(MovementTest, ASecondPlayerShipDestroysItself) {
    const Ref<PlayerUnit> second = Make<PlayerUnit>();
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(PlayerUnit::Instance.Get(), ship.Get());
}

}  // namespace
