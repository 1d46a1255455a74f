#pragma once

#include "core/ports/PortBuyZone.h"
#include "core/ports/PortSellZone.h"

/// The zones in which cargo is bought and sold, each with its price sign, its storage and its stock marker.
namespace content {

struct TradePlan {
    game::ContainerTypes type;
    int cost = 0;
    /// On the water, and on the quay; both in the owner's space.
    engine::Vec3 zone, storage;
    /// Of the storage, at first and at most. Its rows run along the owner's X axis.
    engine::Int3 size, largest = size;
};

/// A child of `owner` whose trigger object is named "<owner> buy <Type>". Its storage shows from the first
/// SetState(true). Without `refillSeconds` it has no spawner, and its marker's timer is the caller's to set.
game::PortBuyZone& AddBuyZone(engine::SceneObject& owner, const TradePlan& plan, float refillSeconds = 0);
/// Likewise "<owner> sell <Type>". An endless one takes any amount, clears its storage now and then and shows no count.
game::PortSellZone& AddSellZone(engine::SceneObject& owner, const TradePlan& plan, bool isEndless = true);

}  // namespace content
