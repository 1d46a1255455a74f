/*
 * Puts or sails the ship around a port and towards a tutorial cloud, and checks that the markers
 * of world objects show the right text, fit the screen and keep clear of its controls. Around a
 * port, the ship is placed and the screen is read after a wait. On the way to the cloud a watcher
 * component looks at each frame instead, because a sign could be cut for only a moment of the
 * voyage. Options such as the screen size are set before Start.
 */
#include "engine/system/Screen.h"
#include "engine/ui/Element.h"
#include "presentation/markers/ContainerPointerTarget.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/markers/WorldUIHandler.h"
#include "presentation/markers/WorldUIManager.h"
#include "tests/core/PortsTest.h"
#include "world/tutorial/TutorialLogic.h"

namespace game {
namespace {

using namespace engine;
using test::VisibleTexts;
using testing::Contains;
using testing::Not;

using MarkersTest = test::PortsTest;

/// Looks at every frame as it is drawn for a cloud's sign that is cut at the edge of the marker area or lies under a
/// control of the screen, and counts the frames in which each sign was seen.
class SignWatch : public Component {
public:
    std::map<std::string, int> framesSeen;
    std::vector<std::string> faults;

private:
    void Started() override { Run(Watch()); }
    // Each look waits for the end of the frame, so that signs are measured where that frame left
    // them and not halfway through its updates.
    Routine Watch() {
        for (;;) {
            co_await EndOfFrame();
            Look();
        }
    }
    void Look() {
        // The area is grown and the sign below is shrunk by one pixel, so that rounding at an edge
        // does not count as a fault.
        const Rect area = WorldUIManager::ScreenRectInPixels().Grown(1);
        const std::vector<Rect> controls = ClearOfMarkers::ShownRects();
        for (const auto& keeper : SceneObject::FindAll<KeepSignInsideScreen>()) {
            const ui::Element& body = *keeper->_body;
            if (!body.Object().IsActive()) continue;
            const Rect seen = body.ScreenRect();
            const std::string title = body.Object().GetInChildren<ui::Text>()->PlainValue();
            // Counted before the checks, so that the test can tell a faultless voyage from one on
            // which the sign never appeared.
            ++framesSeen[title];
            const bool isCovered =
                std::ranges::any_of(controls, [&](const Rect& c) { return c.Overlaps(seen.Grown(-1)); });
            if (!area.Holds(seen) || isCovered)
                faults.push_back(fmt::format("{} at {:.0f} {:.0f}, {:.0f} by {:.0f}, with the ship at {:.0f} {:.0f}",
                                             title, seen.x, seen.y, seen.width, seen.height,
                                             test::PlaceOf(test::Ship()).x, test::PlaceOf(test::Ship()).y));
        }
    }
};

TEST_F(MarkersTest, APortShowsItsNameAndStockWhileTheShipIsNearAndWorldPanelsAreOn) {
    StartInOpenWorld();
    auto& zone = Nearest<PortBuyZone>();
    const std::string name = zone.Object().Parent()->Name();
    const int places = zone.ContainerManager().PlacesCount();
    const Vec2 alongside = Flat(zone.Object().ToWorld(FORWARD * 170.f));

    PutShipAt(alongside);
    player->Wait(2);
    // With five places this text goes from 5/5 to 4/5 once a container is taken.
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({name, fmt::format("{0}/{0}", places)}));
    zone.ContainerManager().GetContainerAndRemoveItFromPlace(zone.ContainerType());
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("{}/{}", places - 1, places)));

    WorldUIHandler::SetUIState(false);
    EXPECT_THAT(VisibleTexts(), Not(Contains(name)));
    // The panels have to be on again for the last step, where the ship's place and not this switch
    // must hide the marker.
    WorldUIHandler::SetUIState(true);
    EXPECT_THAT(VisibleTexts(), Contains(name));

    // Still within the draw distance, but off the side of the screen.
    PutShipAt(Flat(zone.Object().ToWorld(FORWARD * 700.f)));
    player->Wait(2);
    const auto marker = SceneObject::Find("Stock " + name);
    ASSERT_TRUE(marker);
    // The marker object itself must still be found; what is switched off is its first child.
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
        // Without any control the overlap loop below would pass without having checked anything.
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
    // Six places are visited, so more than one marker must have been measured at some of them; a
    // run in which none was shown fails here.
    EXPECT_GT(seen, 6);
}

TEST_F(MarkersTest, ACloudsNameAndPriceStayWholeAndClearOfTheTutorialsCardOnTheWayToIt) {
    const auto tutorial =
        std::ranges::find_if(content::Tables().parts, [](const auto& part) { return part.quest.tutorial.has_value(); });
    ASSERT_NE(tutorial, content::Tables().parts.end());
    const std::string cloud = tutorial->quest.tutorial->cloud;
    for (const Int2& size : {Int2(540, 1080), Int2(480, 1080), Int2(600, 960)}) {
        SCOPED_TRACE(fmt::format("{} by {}", size.x, size.y));
        options.screenSize = size;
        // From the first cargo to the first cloud.
        Start([](SaveGame& save) { save.TutorialData.CurrentPoint = 1; });
        // Each size gets a new watcher, whose counts and faults begin empty.
        auto& watch = Make<SignWatch>();
        const TutorialLogic& steps = *TutorialLogic::Instance;
        // The save begins at point 1, and each pass sails to the current point and waits until the
        // index has moved on. The assertion on the index stops the test if a point was skipped,
        // and the wait's limit stops it if a point is never reached.
        for (int step = 1; steps.CurrentPoint().Name() != "Tutorial: open a cloud"; ++step) {
            ASSERT_EQ(steps.CurrentPointIndex(), step);
            player->Sail(Flat(steps.CurrentPoint().Position()));
            ASSERT_TRUE(player->WaitUntil([&] { return steps.CurrentPointIndex() > step; }, 20));
        }
        // The loop ends with the cloud itself as the current point, so this is the leg that brings
        // the ship up to it.
        player->Sail(Flat(steps.CurrentPoint().Position()));
        EXPECT_GT(watch.framesSeen[cloud], 60);
        EXPECT_THAT(watch.faults, testing::IsEmpty());
    }
}

TEST_F(MarkersTest, TheMarkerAreaFollowsTheWindow) {
    Start();
    const Rect before = WorldUIManager::ScreenRect();
    // Only the width grows, for example from 540 to 756, so the marker area must become 1.4 times
    // as wide.
    Screen::Resize(Int2(Screen::Size() * Vec2(1.4f, 1)));
    player->Frames();
    EXPECT_NEAR(WorldUIManager::ScreenRect().width / before.width, 1.4f, 0.01f);
}

}  // namespace
}  // namespace game
