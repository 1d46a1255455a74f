#pragma once

#include "engine/base/Rng.h"
#include "engine/render/MeshBuilder.h"

/// What stands on a quay or a building site. Each stands on the origin of the builder it is given, with the sea
/// toward +Z, and returns the room it takes if that casts a shadow.
namespace content::dockside {

/// Its deck is at the height of the origin, and its wall reaches `drop` below.
void Quay(engine::MeshBuilder mesh, engine::Vec2 size, float drop);
engine::Vec3 GantryCrane(engine::MeshBuilder mesh, engine::Color paint);
/// `swing` turns the jib, in degrees.
engine::Vec3 JibCrane(engine::MeshBuilder mesh, engine::Color paint, float swing);
engine::Vec3 Lorry(engine::MeshBuilder mesh, engine::Color paint);
engine::Vec3 Crates(engine::MeshBuilder mesh, engine::Rng& rng);
void LampPost(engine::MeshBuilder mesh);

void Fence(engine::MeshBuilder mesh, engine::Vec2 size);
engine::Vec3 Scaffolding(engine::MeshBuilder mesh, engine::Vec3 size);
engine::Vec3 TowerCrane(engine::MeshBuilder mesh);
engine::Vec3 BuildingMaterials(engine::MeshBuilder mesh);

}  // namespace content::dockside
