#pragma once

#include "engine/scene/Template.h"

namespace game {
class CameraController;
}

namespace content {

/// Degrees that the world is looked down on, in every view but the map's.
inline constexpr float CAMERA_TILT = 50;

/// The real camera and its four views. The ship gives them something to follow.
engine::Template<game::CameraController> CameraRig();

}  // namespace content
