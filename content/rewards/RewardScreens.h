#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// A reward that the burst pays should be a multiple of this.
inline constexpr int BURST_COINS = 10;

/// The coin burst, and the bar that shows how much of a world part is open.
void MakeRewardScreens(engine::SceneObject& scene, engine::SceneObject& coinCounter);

}  // namespace content
