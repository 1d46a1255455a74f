/*
 * Checks which view the camera rig shows and how it tilts on the way there, as zones, the ship's
 * controller and idleness ask for views. The fixture builds a rig with four views that differ in
 * tilt and ties the ship's camera controller to it, so a test can ask through either and read the
 * outcome from the rig.
 */
#include "presentation/camera/CameraController.h"
#include "presentation/camera/NearCameraZone.h"
#include "ship/camera/IdleStateCameraHandler.h"
#include "ship/camera/PlayerCameraController.h"
#include "tests/ship/SailingTest.h"

namespace {

using namespace engine;
using namespace game;
using enum CameraType;

class CameraTest : public test::SailingTest {
protected:
    CameraTest() {
        Spawn([this](SceneObject& object) {
            rig = object.Add<CameraController>();
            rig->_changeAngleSpeed = 5;
            // In order these are the near, travel, upgrade and global map views.
            for (const float tilt : {40.f, 50.f, 20.f, 80.f}) {
                SceneObject& view = object.AddChild("View");
                view.Add<VirtualCamera>();
                view.Add<CameraAngleSettings>()._targetCameraAngle = {tilt, 0, 0};
            }
        });
        ship->_cameraController =
            Make<PlayerCameraController>([this](auto& chooser) { chooser._cameraController = rig; });
        Advance(3);
    }

    float Tilt() const { return rig->Object().LocalEulerAngles().x; }

    Ref<CameraController> rig;
};

TEST_F(CameraTest, TheRigEasesBetweenViewsExceptAroundTheUpgradeView) {
    EXPECT_NEAR(Tilt(), 50, 0.1);
    rig->EnableCamera(UpgradeCamera);
    Advance(1);
    // The upgrade view's own 20 is not taken on, and leaving it sets the next tilt at once, with
    // no time passing.
    EXPECT_NEAR(Tilt(), 50, 0.1);
    rig->EnableCamera(NearCamera);
    EXPECT_NEAR(Tilt(), 40, 0.1);

    rig->EnableCamera(GlobalMapCamera);
    Frames(8);
    EXPECT_NEAR(Tilt(), 60, 2);
    rig->EnablePreviousCamera();
    EXPECT_THAT(rig->Object().GetAllInChildren<VirtualCamera>(), testing::ElementsAre(&rig->CameraOf(NearCamera)));
}

TEST_F(CameraTest, ANearZoneHoldsTheNearViewButLeavesTheUpgradeViewAlone) {
    auto& zone = Make<NearCameraZone>();
    zone.EnableNearCamera(*ship);
    ship->CameraController().EnableTravelCamera();
    EXPECT_EQ(rig->CurrentCameraType(), NearCamera);
    // The travel view that was asked for inside the zone was held back and shows now.
    zone.SetEnabled(false);
    EXPECT_EQ(rig->CurrentCameraType(), TravelCamera);

    zone.EnableNearCamera(*ship);
    rig->EnableCamera(UpgradeCamera);
    zone.DisableNearCamera(*ship);
    EXPECT_EQ(rig->CurrentCameraType(), UpgradeCamera);
    ship->CameraController().EnableWorldCamera();
    EXPECT_EQ(rig->CurrentCameraType(), TravelCamera);
}

TEST_F(CameraTest, AShipLeftAloneGoesIdleOnceAWorldViewShows) {
    Make<IdleStateCameraHandler>([this](auto& idle) {
        idle._unit = ship;
        idle._delayBeforeCameraEnablingSec = 2;
    });
    int idleCount = 0;
    IdleStateCameraHandler::onStartIdleState->Add([&] { ++idleCount; });
    // Each rest lasts 1.5 seconds, short of the delay of 2, and sailing starts the count again;
    // without that, the three rests would add up to 4.5.
    for (int hop = 0; hop < 3; ++hop) {
        Hold({0, 1});
        Advance(1);
        Release();
        Advance(1.5);
    }
    rig->EnableCamera(GlobalMapCamera);
    // The delay passes under the map, where the ship must not go idle; back in a world view, two
    // frames are enough.
    Advance(5);
    EXPECT_EQ(idleCount, 0);

    rig->EnablePreviousCamera();
    Frames(2);
    EXPECT_EQ(idleCount, 1);
    EXPECT_EQ(rig->CurrentCameraType(), NearCamera);
    Hold({0, 1});
    Advance(0.5);
    EXPECT_EQ(rig->CurrentCameraType(), TravelCamera);
}

}  // namespace
