/*
 * Brings the world up in stages within one coroutine: the main and land scenes, the world parts at
 * the saved ship position, the UI scene, the neighbours of those parts, then the remaining parts.
 * Between stages it moves the shared game state on, which other components poll. _requestedScenes
 * ties the stages together: an index goes in as its load is asked for, so a later stage passes
 * over it.
 */
#include "core/startup/GameLoader.h"

#include "core/save/GameSaver.h"
#include "core/startup/GameStateController.h"
#include "core/startup/StrayRecords.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"

namespace game {

using namespace engine;

namespace {

constexpr int FRAME_RATE = 60;

bool IsWorldPart(int scene) {
    return scene > GameLoader::UI_SCENE_INDEX;
}

Routine Finish(SceneLoad load) {
    while (!load.IsDone()) co_await Component::NextFrame();
}

}  // namespace

Routine GameLoader::LoadGame() {
    *GameStateController::CurrentGameState = GameState::LoadBase;
    Log::Info("Game loading started");
    Scenes::Load(MAIN_SCENE_INDEX);
    Scenes::Load(LAND_SCENE_INDEX);
    Log::Info("Started loading Main + Land scenes");

    const PositionData& position = GameSaver::Save().LastPosition;
    const auto playerParts = _worldConstructor->GetWorldPartsByPosition(Vec2(position.X, position.Z));
    co_await LoadTogether(playerParts);
    Log::Info("World parts is loaded");

    Log::Info("Started loading UI scene");
    co_await LoadOnce(UI_SCENE_INDEX);
    *GameStateController::CurrentGameState = GameState::WorldLoading;

    co_await LoadNeighbours(playerParts);
    for (const auto& part : _worldConstructor->WorldPartsList()) co_await LoadOnce(part->BuildIndex());
    // Only now can a record be told to be of no object, rather than of one that has not loaded yet. Whatever comes of
    // it, the game goes on to play.
    Guarded("dropping stray records", DropStrayRecords);
    *GameStateController::CurrentGameState = GameState::Playmode;
    _loadSceneRoot->SetActive(false);
}

Routine GameLoader::LoadTogether(WorldConstructor::Parts parts) {
    std::vector<SceneLoad> loads;
    for (const auto& part : parts) {
        const int scene = part->BuildIndex();
        // The range test comes first so that a scene that is no world part is not marked as
        // requested. Were index 3 inserted here, LoadOnce would skip the UI scene.
        if (!IsWorldPart(scene) || !_requestedScenes.insert(scene).second) continue;
        Log::Info("Started loading world part, buildIndex = {}", scene);
        loads.push_back(Scenes::Load(scene));
    }
    // The loads already run side by side, so waiting for them in turn takes about as long as the
    // slowest.
    for (const SceneLoad& load : loads) co_await Finish(load);
}

Routine GameLoader::LoadNeighbours(WorldConstructor::Parts parts) {
    for (const auto& part : parts) {
        for (const int scene : part->NeighbourBuildIndexes()) {
            if (IsWorldPart(scene)) co_await LoadOnce(scene);
        }
    }
}

Routine GameLoader::LoadOnce(int scene) {
    // An index that is already in the set returns at once, without waiting for its load.
    if (_requestedScenes.insert(scene).second) co_await Finish(Scenes::Load(scene));
}

void FPSLocker::Lock() {
    Application->targetFrameRate = FRAME_RATE;
}

}  // namespace game
