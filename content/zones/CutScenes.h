#pragma once

#include "engine/render/Camera.h"

namespace content {

/// An inactive view of a point of the map, which takes the camera from the rig while its object is active.
engine::VirtualCamera& AddCutSceneView(engine::SceneObject& parent, std::string name, engine::Vec2 focus, float size);

}  // namespace content
