#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace game {
class Port;
}

namespace content {

/// The map's logic and labels. It needs the camera rig, so it belongs in a scene after the main one.
void MakeMap(engine::SceneObject& scene);
/// The button that opens the map, and the screen that shows while it is open.
void MakeMapScreen(engine::SceneObject& scene, engine::SceneObject& hud);
/// Gives a port its label on the map, and counts it as a city.
void PutOnMap(game::Port& port);
/// A picture that marks its parent's place on the map, in the same size at every zoom.
engine::SceneObject& AddMapPin(engine::SceneObject& parent, std::string icon, int layer);

}  // namespace content
