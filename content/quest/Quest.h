#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

struct PartScene;

/// The manager of the continents, of which the game has one.
void AddContinents(engine::SceneObject& managers);
/// A world part's continent marker, artifacts, keepers, portals, gate and tutorial. Its clouds and ports come first.
void MakeQuest(const PartScene& part);

}  // namespace content
