#pragma once

#include <set>

#include "core/startup/WorldConstructor.h"
#include "engine/scene/Component.h"

namespace game {

/// Loads the scenes behind the loading screen, those around the ship first, and publishes the load state.
class GameLoader : public engine::Component {
public:
    static constexpr int MAIN_SCENE_INDEX = 1;
    static constexpr int LAND_SCENE_INDEX = 2;
    /// Every number after it is a world part.
    static constexpr int UI_SCENE_INDEX = 3;

    // Designer data
    engine::Ref<engine::SceneObject> _loadSceneRoot;
    engine::Asset<WorldConstructor> _worldConstructor;

private:
    void Started() override { Run(LoadGame()); }
    engine::Routine LoadGame();
    engine::Routine LoadTogether(WorldConstructor::Parts parts);
    engine::Routine LoadNeighbours(WorldConstructor::Parts parts);
    engine::Routine LoadOnce(int scene);

    std::set<int> _requestedScenes;
};

/// Sets the frame rate as the game starts.
class FPSLocker {
public:
    static void Lock();
};

}  // namespace game
