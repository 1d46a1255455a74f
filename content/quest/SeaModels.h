#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Color.h"
#include "engine/render/Mesh.h"

namespace content::models {

/// Points along +Z, from around its origin.
engine::Asset<engine::Mesh> Arrow();

/// A dashed ring of gold, to lie on the water.
engine::Asset<engine::Mesh> GoalRing();
/// A striped buoy with a mast.
engine::Asset<engine::Mesh> Buoy();

inline constexpr float WHIRLPOOL_RADIUS = 80;
/// Spiral arms of foam over water that darkens, or brightens, to `heart`.
engine::Asset<engine::Mesh> Whirlpool(engine::Color rim, engine::Color heart);
/// The carved stones that stand behind a whirlpool.
engine::Asset<engine::Mesh> StandingStones(engine::Color runes);

/// Swims along +Z, with its middle at the origin.
engine::Asset<engine::Mesh> WhaleBody();
/// With its joint at the origin.
engine::Asset<engine::Mesh> WhaleTail();
/// Around its body, on the water.
engine::Asset<engine::Mesh> WhaleFoam();
inline constexpr engine::Vec3 WHALE_TAIL_JOINT{0, 1, -30};
inline constexpr engine::Vec3 WHALE_BLOWHOLE{0, 19, 16};

/// The gate spans X, and is approached from -Z.
inline constexpr float GATE_TOWER_RADIUS = 44;
inline constexpr float GATE_TOWER_HEIGHT = 108;
engine::Asset<engine::Mesh> GateTower();
/// From its hinge at the origin, along +X.
engine::Asset<engine::Mesh> GateLeaf(float length);
inline constexpr float SOCKET_HEIGHT = 34;
/// A pillar in the water, with a golden claw for one crystal.
engine::Asset<engine::Mesh> GateSocket();

}  // namespace content::models
