#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class DebugModeActivator;
}

namespace content {

struct PartScene;

/// The hidden panel of docs/developer-panel.md. Returns what opens it.
game::DebugModeActivator& MakeDeveloperPanel(engine::SceneObject& scene);
/// The groups of objects that the panel can hide, empty so far.
void MakeHiderGroups(engine::SceneObject& scene);
/// Enters a finished world part, and what stands in it, in those groups.
void JoinHiderGroups(const PartScene& part);

}  // namespace content
