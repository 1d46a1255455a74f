#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// The floating stick, behind every other screen.
void MakeStick(engine::SceneObject& scene);

}  // namespace content
