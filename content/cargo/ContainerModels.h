#pragma once

#include "core/cargo/ContainerTypes.h"
#include "engine/base/Asset.h"
#include "engine/base/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

/// What each kind of cargo looks like.
namespace content {

/// A container lies across its slot, long side along X.
inline constexpr engine::Vec3 CONTAINER_SIZE{9, 5.6f, 7.2f};
/// From one slot of a grid to the next.
inline constexpr engine::Vec3 CONTAINER_SPACING{9.6f, 5.6f, 8};

engine::Color CargoColor(game::ContainerTypes type);
engine::Sprite CargoIcon(game::ContainerTypes type);
/// It stands on its origin, and has about 40 triangles. Also for Append, as scenery.
const engine::Asset<engine::Mesh>& ContainerMesh(game::ContainerTypes type);

}  // namespace content
