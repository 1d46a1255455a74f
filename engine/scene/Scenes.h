#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

struct SceneDefinition {
    std::string name;
    SceneObject::Builder build;
};

/// The progress of one scene load.
class SceneLoad {
public:
    bool IsDone() const { return *_isDone; }

private:
    friend class Scenes;
    std::shared_ptr<bool> _isDone = std::make_shared<bool>(false);
};

/// The numbered scenes of the game. They are added to each other and never unloaded.
class Scenes {
public:
    static void Define(std::vector<SceneDefinition> scenes);
    /// Loads finish in the order they were asked for, one a frame, from the next frame on.
    /// A number that is not defined is logged, and counts as done.
    static SceneLoad Load(int number);
    /// Home of the objects that belong to no numbered scene: pools, services, things made at run time.
    static SceneObject& Persistent();

private:
    friend class Engine;
    static void FinishNextLoad();
};

}  // namespace engine
