#pragma once

#include "engine/render/MeshBuilder.h"

/// What stands on the islet of a money farm. Each stands on the origin with its front to the south, and returns the
/// room it takes if that casts a shadow.
namespace content::farm {

/// Shallows, beach and a lawn of about that size at `height`.
void Islet(engine::MeshBuilder mesh, engine::Vec2 size, float height);
/// A boardwalk with the takings heaped on it.
engine::Vec3 Till(engine::MeshBuilder mesh);

engine::Vec3 FishMarket(engine::MeshBuilder mesh);
engine::Vec3 FishPond(engine::MeshBuilder mesh);
engine::Vec3 Hotel(engine::MeshBuilder mesh);
engine::Vec3 Bungalow(engine::MeshBuilder mesh, engine::Color parasol);
engine::Vec3 PowerHouse(engine::MeshBuilder mesh);

inline constexpr engine::Vec3 ROTOR_HUB{0, 84, -8};
engine::Vec3 TurbineTower(engine::MeshBuilder mesh);
/// About its hub, turning around Z.
void Rotor(engine::MeshBuilder& mesh);

}  // namespace content::farm
