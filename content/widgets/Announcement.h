#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace content {

/// A line across the top of the screen, shown for a moment whenever the event is raised.
void AddAnnouncement(engine::SceneObject& hud, engine::Event<>& occasion, std::string text);

}  // namespace content
