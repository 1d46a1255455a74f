/*
 * Checks which continent's objects are active after a load, while the map is open and when the
 * ship crosses a border. Each continent is one bare object behind a marker, and Shown spells out
 * the active ones, so "AE" means that nothing is hidden.
 */
#include "tests/ship/SailingTest.h"
#include "world/continents/ContinentCloudsTrigger.h"
#include "world/continents/ContinentMarker.h"
#include "world/map/GlobalMapLogic.h"

namespace game {
namespace {

using namespace engine;
using enum ContinentCloudsManager::Continent;
using enum ContinentCloudsManager::Direction;

class ContinentsTest : public test::SailingTest {
protected:
    static SceneObject& AddContinent(ContinentCloudsManager::Continent continent) {
        SceneObject& land = Spawn();
        Make<ContinentMarker>([&](auto& marker) {
            marker.continentType = continent;
            marker.objects = {land};
        });
        return land;
    }
    std::string Shown() const { return std::string(america.IsActive() ? "A" : "") + (europe.IsActive() ? "E" : ""); }

    // Members are made in this order, so the manager is there before the markers.
    ContinentCloudsManager& manager = Make<ContinentCloudsManager>();
    SceneObject& america = AddContinent(America);
    SceneObject& europe = AddContinent(Europe);
};

TEST_F(ContinentsTest, TheSavedContinentIsLeftAloneTwoSecondsAfterStartUp) {
    // These five seconds show that the delay counts from the load: 1.9 s after it both are still
    // active, and at 2.2 s only Europe is.
    Advance(5);
    manager.LoadContinent(Europe, false);
    Advance(1.9);
    EXPECT_EQ(Shown(), "AE");
    Advance(0.3);
    EXPECT_EQ(Shown(), "E");
}

TEST_F(ContinentsTest, AMarkerTooManyIsReportedAndNothingIsHidden) {
    AddContinent(Europe);
    manager.LoadContinent(Europe, false);
    Advance(3);
    EXPECT_EQ(Shown(), "AE");
    // The three seconds outlast the delay, so the hiding was given up and not just late.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ContinentsTest, TheMapShowsEverythingAndASwitchMadeMeanwhileHoldsAfterIt) {
    Frames();
    manager.LoadContinent(Europe, true);
    GlobalMapLogic::OnStateChange->Raise(true);
    EXPECT_EQ(Shown(), "AE");
    GlobalMapLogic::OnStateChange->Raise(false);
    EXPECT_EQ(Shown(), "E");

    GlobalMapLogic::OnStateChange->Raise(true);
    // The switch must not show while the map is open, but decides what is left when it closes.
    manager.LoadContinent(America, true);
    EXPECT_EQ(Shown(), "AE");
    GlobalMapLogic::OnStateChange->Raise(false);
    EXPECT_EQ(Shown(), "A");

    // A crossing that leaves the other continent as it was does not take the map's view for its state.
    GlobalMapLogic::OnStateChange->Raise(true);
    manager.SetContinent(America, true, false);
    GlobalMapLogic::OnStateChange->Raise(false);
    EXPECT_EQ(Shown(), "A");
}

TEST_F(ContinentsTest, ABorderFollowsTheDirectionOfTheCrossingAlsoWhenTheShipTurnsBack) {
    Spawn([](SceneObject& object) {
        AddBox(object, ZONE, {0, 0, 100}, Vec3(40)).Add<ContinentCloudsTrigger>().directionList = {
            {Forward, Europe, true, true}, {Backward, America, true, true}};
    });
    // The box holds 90 and 110 but not 0 or 200. Entering at 90 heads forward and shows Europe,
    // and turning back to 0 shows America. Coming from 200 to 110 heads backward, so America shows
    // before the ship is through.
    const std::pair<float, const char*> voyage[] = {{90, "E"}, {0, "A"}, {90, "E"}, {200, "E"}, {110, "A"}, {0, "A"}};
    for (const auto& [z, shown] : voyage) {
        ship->Object().SetPosition({0, 0, z});
        Frames(3);
        EXPECT_EQ(Shown(), shown) << "at " << z;
    }
}

}  // namespace
}  // namespace game
