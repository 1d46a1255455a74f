#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class DebugModeActivator;
}

namespace content {

/// The window, and its button on the HUD. The window's lower corners are the hidden spots of the developer panel.
void MakeSettings(engine::SceneObject& scene, engine::SceneObject& hud, game::DebugModeActivator& developerPanel);

}  // namespace content
