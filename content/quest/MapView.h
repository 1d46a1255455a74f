#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace game {
class Port;
class UIEventHandler;
}  // namespace game

namespace content {

/// How fast a pinch pans the map toward the fingers, as shipped. The developer panel tunes it on the live map.
inline constexpr float ZOOM_DRAG_SPEED = 0.3f;

/// The map with its labels, its button on the HUD, and the screen that takes the HUD's place while it is open.
/// The ship and the camera must exist.
void MakeMap(engine::SceneObject& scene, engine::SceneObject& hud, game::UIEventHandler& battleEvents);
/// Gives a port its label on the map, and counts it as a city.
void PutOnMap(game::Port& port);
/// A picture that marks its parent's place on the map, in the same size at every zoom.
engine::SceneObject& AddMapPin(engine::SceneObject& parent, std::string icon, int layer);

}  // namespace content
