#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// Seconds from BlackScreeenBehaviour::ShowBlackScreen until nothing can be seen.
inline constexpr float BLACKOUT_SECONDS = 0.25f;

/// The black screen, and the screen that keeps touches from the game during an advert.
void MakeCurtains(engine::SceneObject& scene);

}  // namespace content
