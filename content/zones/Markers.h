#pragma once

#include "content/widgets/Widgets.h"
#include "presentation/markers/WorldUIPointer.h"

/// The screen elements that follow things in the world.
namespace content {

/// From further away than this, markers do not show.
inline constexpr float MARKER_DISTANCE = 900;

/// The screen with the WorldUIManager, which makes the stock counters and name plates of ports.
engine::SceneObject& MakeMarkerScreen(engine::SceneObject& scene);

/// An element over the whole of a screen, for a spawner of markers to sit on. It is its own marker area.
engine::ui::Element& AddMarkerArea(engine::SceneObject& screen, std::string name);

/// Wires a marker on a fresh object. Returns the child that pops in and out, which is what gets dressed.
engine::SceneObject& AddMarkerBody(game::WorldUIPointer& marker, engine::Vec2 size);

}  // namespace content
