#pragma once

#include <vector>

#include "content/ship/HullModels.h"
#include "engine/scene/Template.h"
#include "ship/hull/ShipPart.h"

/// The modules that the player's ship and its wreck are put together from. Plugs, cranes and cabins start hidden.
namespace content::hull {

/// Its forward connection point is its origin.
game::ShipPart& MakeStern(engine::SceneObject& object);
game::ShipPart& MakeSegment(engine::SceneObject& object);
engine::Template<game::ShipPart> SegmentTemplate();
game::ShipPart& MakeBow(engine::SceneObject& object);

/// The cabin of each height level, below the stern's model.
std::vector<engine::Ref<engine::SceneObject>> AddCabins(game::ShipPart& stern);

}  // namespace content::hull
