#pragma once

#include "content/offers/OfferRows.h"

namespace engine {
class SceneObject;
}

namespace game {
class CloudPack;
}

/// Everything that floats and has coins in it.
namespace content {

void MakeChest(engine::SceneObject& place, const ChestRow& row);
void MakeGoldenChest(engine::SceneObject& place, const ChestRow& row);

/// A gift box off a port's zone, which the ship has reached once it is in that zone. `zone` is in the port's space.
void AddGiftBox(engine::SceneObject& port, engine::Vec3 zone, int coins);

/// Has a box of coins dropped beside a cloud's pay zone for a player who runs out there.
void AddNoMoneyBox(game::CloudPack& cloud);

}  // namespace content
