#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// The SDK's start-up, the advert bridge and its timer.
void AddAdverts(engine::SceneObject& parent);

/// The developer's advert test screen, switched off until somebody opens it.
engine::SceneObject& AddAdTestScreen(engine::SceneObject& parent);

}  // namespace content
