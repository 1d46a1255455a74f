#include "engine/system/Screen.h"
#include "engine/ui/Element.h"
#include "presentation/markers/ContainerPointerTarget.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/markers/WorldUIHandler.h"
#include "presentation/markers/WorldUIManager.h"
#include "tests/core/PortsTest.h"

namespace game {
namespace {

using namespace engine;
using test::VisibleTexts;
using testing::Contains;
using testing::Not;

using MarkersTest = test::PortsTest;

TEST_F(MarkersTest, APortShowsItsNameAndStockWhileTheShipIsNearAndWorldPanelsAreOn) {
    StartInOpenWorld();
    auto& zone = Nearest<PortBuyZone>();
    const std::string name = zone.Object().Parent()->Name();
    const int places = zone.ContainerManager().PlacesCount();
    const Vec2 alongside = Flat(zone.Object().ToWorld(FORWARD * 170.f));

    PutShipAt(alongside);
    player->Wait(2);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({name, fmt::format("{0}/{0}", places)}));
    zone.ContainerManager().GetContainerAndRemoveItFromPlace(zone.ContainerType());
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("{}/{}", places - 1, places)));

    WorldUIHandler::SetUIState(false);
    EXPECT_THAT(VisibleTexts(), Not(Contains(name)));
    WorldUIHandler::SetUIState(true);
    EXPECT_THAT(VisibleTexts(), Contains(name));

    // Still within the draw distance, but off the side of the screen.
    PutShipAt(Flat(zone.Object().ToWorld(FORWARD * 700.f)));
    player->Wait(2);
    const auto marker = SceneObject::Find("Stock " + name);
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->Child(0).IsActive());
}

TEST_F(MarkersTest, NamesAndStockStayWholeOnTheScreenAndOffItsButtons) {
    StartInOpenWorld();
    auto& zone = Nearest<PortBuyZone>();
    const Vec2 port = Flat(zone.Object().Position());
    int seen = 0;
    for (const Vec2& away : {Vec2(0, 0), Vec2(0, 420), Vec2(0, -420), Vec2(240, 380), Vec2(-240, -380), Vec2(260, 0)}) {
        PutShipAt(port + away);
        player->Wait(1.5f);
        const std::vector<Rect> controls = ClearOfMarkers::ShownRects();
        ASSERT_FALSE(controls.empty());
        for (const auto& kept : SceneObject::FindAll<KeepInsideScreen>()) {
            if (!kept->Object().IsActive()) continue;
            ++seen;
            const Rect body = kept->Object().Require<ui::Element>().ScreenRect();
            SCOPED_TRACE(fmt::format("{} with the ship {} {} off the port", kept->Object().Parent()->Parent()->Name(),
                                     away.x, away.y));
            EXPECT_GE(body.x, 0);
            EXPECT_LE(body.Max().x, Screen::Size().x);
            for (const Rect& control : controls) EXPECT_FALSE(control.Overlaps(body));
        }
    }
    EXPECT_GT(seen, 6);
}

TEST_F(MarkersTest, TheMarkerAreaFollowsTheWindow) {
    Start();
    const Rect before = WorldUIManager::ScreenRect();
    Screen::Resize(Int2(Screen::Size() * Vec2(1.4f, 1)));
    player->Frames();
    EXPECT_NEAR(WorldUIManager::ScreenRect().width / before.width, 1.4f, 0.01f);
}

}  // namespace
}  // namespace game
