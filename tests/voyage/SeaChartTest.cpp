/*
 * Checks the sea chart through what the player sees: texts on the screen, the camera's view and
 * the port labels. The fixture skips the tutorial and opens the chart before each test, so the
 * test bodies begin with it already on the screen. They then zoom, drag, close it or change the
 * world beneath it.
 */
#include "core/ports/Port.h"
#include "core/ports/PortBuyZone.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "presentation/markers/PortNameTarget.h"
#include "tests/pilot/GameTest.h"
#include "world/clouds/CloudPack.h"
#include "world/map/GlobalMapCityView.h"
#include "world/map/GlobalMapLogic.h"

namespace game {
namespace {

using namespace engine;
using test::PlaceOf;
using test::VisibleTexts;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class SeaChartTest : public test::GameTest {
protected:
    SeaChartTest() {
        Start(SkipTutorial);
        player->Wait(3);
        player->Tap("Map");
        player->Wait(1.5);
    }

    static SceneObject* LabelOf(const Port& port) {
        // A label is found by its object's name, and the result is null while the port has none,
        // which the cloud test relies on.
        return SceneObject::Find(port.PortNameComponent()->NameToDisplay() + " Near View");
    }
};

TEST_F(SeaChartTest, ZoomedInItShowsTradesAndZoomedOutByTheWheelOnlyNames) {
    const std::string& home = Nearest<Port>().PortNameComponent()->NameToDisplay();
    EXPECT_THAT(VisibleTexts(), IsSupersetOf<std::string>({home, "buy", "free", "sell"}));
    // Twelve notches with five frames after each spread the zoom over 60 frames.
    for (int notch = 0; notch < 12; ++notch) {
        Input::Wheel(-1, Vec2(options.screenSize) / 2.f);
        player->Frames(5);
    }
    // Exactly one match means that the near and the far label do not show the name together.
    EXPECT_THAT(VisibleTexts(), Contains(home).Times(1));
    EXPECT_THAT(VisibleTexts(), Not(Contains("buy")));
}

TEST_F(SeaChartTest, ADragMovesTheSeaWithTheFingerAndNotTheShip) {
    const Vec3 ship = test::Ship().Object().Position();
    const Vec2 before = Camera::Main()->WorldToScreen(ship);
    player->Drag({-120, 200});
    player->Wait(0.5);
    // The drag is about 233 pixels long, so a chart that stayed still would miss the tolerance of
    // 50 by far.
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreen(ship)) - before, Vec2(-120, 200)), 50);
    EXPECT_EQ(test::Ship().Object().Position(), ship);

    player->Tap("Close");
    player->Wait(1);
    EXPECT_FALSE(GlobalMapLogic::Instance->IsEnable());
    EXPECT_TRUE(pilot::SightOf("Map").pixel);
}

TEST_F(SeaChartTest, ALabelWaitsForItsCloudListsEveryZoneAndFollowsThePrices) {
    EXPECT_EQ(All<GlobalMapCityView>().size(), All<Port>().size());
    const Port& port = Nearest<Port>([](Port& each) { return bool(each.Clouds()); });
    EXPECT_FALSE(LabelOf(port));
    port.Clouds()->Unlock();
    ASSERT_TRUE(LabelOf(port));

    const auto rows = LabelOf(port)->GetAllInChildren<GlobalMapCityInfo>();
    // Inactive zones are included, since the label must have a row for those too.
    const auto zones = port.Object().GetAllInChildren<PortZone>(Search::IncludeInactive);
    ASSERT_EQ(rows.size(), zones.size());
    // The change comes after the label exists, so the row has to pick up the new price by itself.
    zones[0]->SetParameters(77, Int3(1));
    EXPECT_EQ(rows[0]->CostText().Value(), "77");
}

}  // namespace
}  // namespace game
