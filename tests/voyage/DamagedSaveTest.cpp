/*
 * Starts a game before or past the tutorial, then starts it again with a save overwritten by one
 * extreme number and by names that match nothing. The ship is then steered by stick, and the test
 * passes if it has moved and no unexpected error was logged.
 */
#include <limits>

#include "tests/pilot/GameTest.h"

namespace {

using namespace engine;
using namespace game;
using namespace pilot;
using testing::Each;
using testing::Eq;

/// A save that reads, but whose every number is the same extreme and whose arrays are cut short or hold what no
/// object knows. Each owner pads or clamps what it reads, so the game starts and plays on.
class DamagedSaveTest : public test::GameTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    static void Damage(SaveGame& save, int number) {
        save.MoneyCount = save.CrystalsCount = save.ShipPartsCount = number;
        save.UpgradeLevels = {number};
        save.SpecialsSave = {true};
        save.ContainersData = {
            .HasData = true, .SizeValues = {number}, .ContainerTypes = {number, 3}, .SpecialContainerID = number};
        // The loops here and below change just the entries the save already holds, so an empty
        // list stays empty.
        for (auto& zone : save.ZoneContainers) zone.CountContainers = number;
        for (auto& cloud : save.CloudsData) {
            cloud.MoneyCount = cloud.TargetMoneyCount = number;
            for (auto& line : cloud.MultipleResources) line = {"Nothing", "Nothing", number};
        }
        save.TutorialData.CurrentPoint = number;
        save.UnlockedCitiesCount = number;
        for (auto& building : save.BuildableObjectsSave) building.RecourceCounts = {number};
        // The ID is kept while the rest of the entry is replaced.
        for (auto& upgradable : save.UpgradableObjectsSave) upgradable = {upgradable.ID, number, {}};
        save.WhaleID = number;
        for (auto& artifact : save.ArtifactsData) artifact.State = "Nothing";
        for (auto& profit : save.ProfitsData) profit.Prices = {number, number};
        save.ProfitsData.push_back({"Nothing"});
        save.PlayerTargetData = {.HasTarget = true, .TargetName = "Nowhere"};
        for (auto& converter : save.ConvertersData) converter.InputCount = converter.OutputCount = number;
        save.WorldOpeningData.push_back({number, true});
    }
};

TEST_P(DamagedSaveTest, StartsAGameThatCanBeSteered) {
    const auto [number, isPastTutorial] = GetParam();
    Start(isPastTutorial ? SkipTutorial : SaveEdit());
    Start([number](SaveGame& save) { Damage(save, number); });
    const Vec2 start = PlaceOf(Ship());
    player->Stick({0, 1});
    player->Wait(3);
    player->Stick({1, 0});
    player->Wait(3);
    player->Release();
    player->Wait(5);
    // Three seconds one way and three at right angles to it must leave the ship over 100 units
    // from its start in a straight line.
    EXPECT_GT(glm::distance(PlaceOf(Ship()), start), 100);
    // The damaged target name accounts for this one message. An empty list passes too, but a
    // different error fails the test.
    EXPECT_THAT(TakeErrors(), Each(Eq("Can't find saved target")));
}

// Three numbers at two stages make six runs.
INSTANTIATE_TEST_SUITE_P(Extremes, DamagedSaveTest,
                         testing::Combine(testing::Values(std::numeric_limits<int>::max(),
                                                          std::numeric_limits<int>::min(), -1),
                                          testing::Bool()));

}  // namespace
