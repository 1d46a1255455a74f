#pragma once

#include "content/ship/HullModels.h"
#include "content/ship/UpgradeTable.h"

namespace engine {
class SceneObject;
}
namespace game {
class PlayerUnit;
}

namespace content {

/// From stern to stem.
inline float ShipLength(int rows) {
    return hull::STERN_LENGTH + hull::SEGMENT_LENGTH * float(rows) + hull::BOW_LENGTH;
}

/// Gives a ship that is being built its hull, holds and upgrades. The hull goes below `deck`, and `waterline` is
/// what settles under a load. The ship's box collider grows with the hull.
void AddShipBody(game::PlayerUnit& ship, engine::SceneObject& waterline, engine::SceneObject& deck,
                 const UpgradeTable& upgrades);

}  // namespace content
