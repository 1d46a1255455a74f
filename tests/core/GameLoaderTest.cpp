/*
 * Runs GameLoader over nine scenes that only record their own number when built, and compares that
 * order with the one expected for a ship's position. The position is put into the save before the
 * loader is made, and the world consists of five parts with rectangles and neighbours. The load
 * counts as over once the loading screen is inactive.
 */
#include "core/save/GameSaver.h"
#include "core/startup/GameLoader.h"
#include "core/startup/GameStateController.h"
#include "engine/scene/Scenes.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

class GameLoaderTest : public test::EngineTest {
protected:
    /// The scenes in the order they were built, with -1 where the base was found loaded.
    std::vector<int> LoadFrom(PositionData position) {
        GameSaver::Save().LastPosition = position;
        std::vector<int> order;
        std::vector<SceneDefinition> scenes;
        for (int number = 0; number <= 8; ++number) {
            scenes.push_back({"Scene", [&order, number](SceneObject&) {
                                  // Comes before the scene's own number is added, so -1 stands in
                                  // front of the first scene built with the base loaded; the count
                                  // keeps it to one entry.
                                  if (GameStateController::IsBaseLoaded() && !std::ranges::count(order, -1))
                                      order.push_back(-1);
                                  EXPECT_FALSE(GameStateController::IsGameLoadCompletedFully());
                                  order.push_back(number);
                              }});
        }
        Scenes::Define(scenes);

        SceneObject& screen = Spawn();
        Make<GameLoader>([&](GameLoader& loader) {
            loader._loadSceneRoot = screen;
            loader._worldConstructor = MakeAsset(
                WorldConstructor{._worldParts = {Part(4, {200, 0, 100, 100}), Part(6, {0, 0, 100, 100}, {8, 5, 3}),
                                                 Part(5, {50, 0, 100, 100}, {8, 7}), Part(7, {}), Part(8, {})}});
        });
        EXPECT_TRUE(AdvanceUntil([&] { return !screen.IsActive(); }));
        EXPECT_TRUE(GameStateController::IsGameLoadCompletedFully());
        return order;
    }

    static Asset<WorldPart> Part(int scene, Rect area, std::vector<int> neighbours = {}) {
        return MakeAsset(WorldPart{._neighbourScenes = neighbours, ._sceneBuildIndex = scene, ._worldPartRect = area});
    }
};

TEST_F(GameLoaderTest, LoadsTheShipsPartsThenTheScreenThenNeighboursThenTheRestEachOnce) {
    // x = 60 lies in part 6 (0 to 100) and in part 5 (50 to 150), so both go first. Scene 3 is a
    // neighbour of 6 too, yet is built once; the neighbours 8 and 7 remain, then 4.
    EXPECT_THAT(LoadFrom({60, 10}), ElementsAre(1, 2, 6, 5, 3, -1, 8, 7, 4));
    EXPECT_THAT(log,
                ElementsAre("Game loading started", "Started loading Main + Land scenes",
                            "Started loading world part, buildIndex = 6", "Started loading world part, buildIndex = 5",
                            "World parts is loaded", "Started loading UI scene"));
}

TEST_F(GameLoaderTest, AShipOutsideEveryPartStillGetsTheWholeWorld) {
    // 150 is the far edge of part 5 and counts as outside, so the parts follow in their listed
    // order.
    EXPECT_THAT(LoadFrom({150, 10}), ElementsAre(1, 2, 3, -1, 4, 6, 5, 7, 8));
}

}  // namespace
