#pragma once

#include "content/battle/BattleRows.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// A spawner with its ships in a ring around it.
void MakePirateZone(engine::SceneObject& object, const PirateZoneRow& row);

}  // namespace content
