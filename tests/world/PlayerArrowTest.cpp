/*
 * Checks that the arrow turns to its target, lets go of it on arrival only if asked, and finds it
 * again by name after a restart. Boot builds the scene anew over the same save, so calling it
 * again stands for quitting and starting the game.
 */
#include "core/save/GameSaver.h"
#include "core/startup/GameStateController.h"
#include "tests/support/TestEngine.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/artifacts/ArtifactData.h"

namespace game {
namespace {

using namespace engine;

class PlayerArrowTest : public test::EngineTest {
protected:
    PlayerArrowTest() { Boot(); }

    void Boot(GameState state = GameState::Playmode) {
        Restart();
        *GameStateController::CurrentGameState = state;
        // The gate comes before the arrow, which looks for its saved target by name in its first
        // frames.
        gate = Spawn().SetPosition({100, 0, 0});
        gate->SetName("Gate");
        arrow = Make<PlayerArrowHandler>([](PlayerArrowHandler& handler) {
            handler._lookSpeed = 10;
            handler._minDistance = 20;
            handler._artifactsContainer = MakeAsset(ArtifactsContainer{});
        });
        Frames(3);
    }

    Ref<SceneObject> gate;
    Ref<PlayerArrowHandler> arrow;
};

TEST_F(PlayerArrowTest, TurnsToItsTargetAndLetsGoOnArrivalOnlyWhenAskedTo) {
    int arrivals = 0;
    arrow->OnPointArrived.Add([&] { ++arrivals; });
    arrow->SetTarget(gate, false);
    Advance(1);
    EXPECT_LT(Angle(arrow->Object().Forward(), RIGHT), 1);

    // Ten units from the gate, within the minimum distance of 20.
    arrow->Object().SetPosition({90, 0, 0});
    Frames(2);
    EXPECT_EQ(arrivals, 0);
    arrow->SetTarget(gate, true);
    Frames(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(arrow->Object().IsActive());
}

TEST_F(PlayerArrowTest, ItsTargetSurvivesRestartsEvenOneThatIsQuitWhileLoading) {
    arrow->SetTarget(gate, true);
    // This start never reaches play, and must not wipe the target from the save.
    Boot(GameState::WorldLoading);
    Boot();
    EXPECT_EQ(arrow->Target(), gate);

    GameSaver::Save().PlayerTargetData.TargetName = "Somewhere else";
    GameSaver::SaveChanged();
    Boot();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can't find saved target"));
    EXPECT_FALSE(arrow->Object().IsActive());
}

}  // namespace
}  // namespace game
