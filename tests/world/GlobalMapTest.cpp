/*
 * Drives the world map with simulated fingers and checks what the camera, its culling mask and the
 * dependent objects show. The fixture builds the cameras, the map logic and both touch handlers by
 * hand and opens the map, so a test that needs it closed has to close it first. From there each
 * test drags, pinches or closes, and compares the view with the fixture's round zoom limits.
 */
#include "engine/ui/InputField.h"
#include "presentation/camera/CameraController.h"
#include "tests/ship/SailingTest.h"
#include "world/map/GlobalMapButtons.h"
#include "world/map/GlobalMapLogic.h"
#include "world/map/GlobalMapReactors.h"
#include "world/map/WorldMapInput.h"

namespace game {
namespace {

using namespace engine;

class GlobalMapTest : public test::SailingTest {
protected:
    static constexpr LayerMask NEAR_MASK = 1, FAR_MASK = 2;

    GlobalMapTest() {
        Spawn([](SceneObject& object) {
            object.Add<CameraController>();
            for (int i = 0; i < 4; ++i) {
                SceneObject& child = object.AddChild("View").SetLocalEulerAngles({90, 0, 0});
                child.Add<VirtualCamera>().blendIn = 0;
                child.Add<CameraAngleSettings>();
            }
        });
        // The view has to exist before the map logic, which is handed it while being made.
        view = CameraController::Instance->CameraOf(CameraType::GlobalMapCamera);
        view->follow = ship->Object();
        map = Make<GlobalMapLogic>([this](GlobalMapLogic& logic) {
            logic._mapCamera = view;
            logic._nearMask = NEAR_MASK;
            logic._farMask = FAR_MASK;
            logic._zoomMin = 1000;
            logic._zoomLayerBorder = 2000;
            logic._zoomMax = 3000;
        });
        Make<WorldMapDragHandler>();
        Make<WorldMapZoomInputHandler>();
        helm->Joystick()->Object().SetActive(false);
        map->SetMapState(true);
        Frames();
    }

    /// Brings two fingers closer by so many pixels, and holds them there.
    void Pinch(float pixels, double seconds, Vec2 around = {270, 540}) {
        // The fingers start 100 pixels apart and each covers half the change: 20 leaves them 80
        // apart and zooms out, -20 leaves them 120 apart and zooms in.
        Input::Press(0, around - Vec2(50, 0));
        Input::Press(1, around + Vec2(50, 0));
        Input::Move(0, around - Vec2(50 - pixels / 2, 0));
        Input::Move(1, around + Vec2(50 - pixels / 2, 0));
        Advance(seconds);
        Input::Lift(1);
        Release();
    }

    Camera& camera = Make<Camera>();
    Ref<VirtualCamera> view;
    Ref<GlobalMapLogic> map;
};

TEST_F(GlobalMapTest, ClosingUndoesAVisitAndOnlyRealChangesAreAnnounced) {
    std::vector<bool> heard;
    GlobalMapLogic::OnStateChange->Add([&](bool isOpen) { heard.push_back(isOpen); });
    // The map is open already, so nothing is announced here, nor at the second closing below: one
    // false is all that may be heard.
    map->SetMapState(true);
    EXPECT_EQ(camera.cullingMask, NEAR_MASK);
    Pinch(20, 2, {100, 100});
    EXPECT_EQ(camera.cullingMask, FAR_MASK);
    EXPECT_EQ(view->lens.orthographicSize, 3000);

    map->SetMapState(false);
    map->SetMapState(false);
    EXPECT_THAT(heard, testing::ElementsAre(false));
    EXPECT_EQ(camera.cullingMask, ALL_LAYERS);
    EXPECT_EQ(view->lens.orthographicSize, Lens().orthographicSize);
    EXPECT_EQ(view->followOffset, Vec3(0));
    EXPECT_EQ(CameraController::Instance->CurrentCameraType(), CameraType::NearCamera);
}

TEST_F(GlobalMapTest, AHeldDragStopsAtTheBoundsAndZoomingOutPushesTheViewBackInside) {
    Input::Press(0, {200, 500});
    Input::Move(0, {300, 400});
    Advance(2);
    Release();
    // The edge of the view stops at the bound, not its centre. At size 1000 the view reaches 1000
    // up and, on a screen twice as high as wide, 500 sideways.
    EXPECT_NEAR(view->followOffset.x, map->minX + 500, 0.01);
    EXPECT_NEAR(view->followOffset.z, map->maxZ - 1000, 0.01);

    Pinch(20, 2, {480, 60});
    // Size 3000 needs 3000 and 1500 to the edges, and the view is pushed one unit further inside.
    EXPECT_NEAR(view->followOffset.x, map->minX + 1500 + 1, 0.01);
    EXPECT_NEAR(view->followOffset.z, map->maxZ - 3000 - 1, 0.01);
}

TEST_F(GlobalMapTest, ZoomingInPansTowardsThePinchExceptAtTheLimit) {
    // The map opens at the near limit, where spreading the fingers zooms no further and so must
    // not pan either.
    Pinch(-20, 0.5, {450, 900});
    EXPECT_EQ(view->followOffset, Vec3(0));

    Pinch(20, 2);
    // Taken after zooming out, so that only the pan of the next pinch is measured: its centre lies
    // 180 pixels right of the middle and 340 below it.
    const Vec3 before = view->followOffset;
    Pinch(-20, 0.2, {450, 200});
    EXPECT_GT(view->followOffset.x, before.x + 100);
    EXPECT_LT(view->followOffset.z, before.z - 100);
}

TEST_F(GlobalMapTest, ReactorsFollowTheZoomAndPutTheirObjectsBack) {
    // The reactors are made under a closed map, so that the scale and the hidden state they start
    // with are what closing has to restore.
    map->SetMapState(false);
    SceneObject& scaled = Make<GlobalMapObjectScaler>().Object();
    SceneObject& shown = Make<GlobalMapObjectEnabler>().Object().SetActive(false);

    map->SetMapState(true);
    Pinch(20, 2);
    EXPECT_EQ(scaled.LocalScale(), Vec3(5));
    EXPECT_TRUE(shown.IsActive());

    map->SetMapState(false);
    Frames();
    EXPECT_EQ(scaled.LocalScale(), Vec3(1));
    EXPECT_FALSE(shown.IsActive());
}

TEST_F(GlobalMapTest, TheTuningButtonTakesOnlyANumber) {
    auto& field = Make<ui::InputField>([](ui::InputField& input) { input.SetEnabled(false); });
    auto& button = Spawn().Add<ui::Button>();
    button.Object().Add<GlobalMapCoeffButton>().field = field;
    // The order of the rows matters: a comma is read as a decimal point, and each rejected text
    // must leave the 0.25 set before it.
    for (const auto& [text, speed] :
         {std::pair{"2.5", 2.5f}, {"0,25", 0.25f}, {"3x", 0.25f}, {"", 0.25f}, {"nan", 0.25f}}) {
        field.SetValue(text);
        button.OnClick.Raise();
        EXPECT_EQ(map->_zoomDragSpeed, speed) << text;
    }
}

}  // namespace
}  // namespace game
