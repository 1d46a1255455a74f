#pragma once

#include <span>

#include "content/terrain/Geography.h"
#include "engine/scene/SceneObject.h"

namespace content {

void MakeSea(engine::SceneObject& scene, const Geography& geography);
/// One landmass with its beach, shallows, foam and barrier.
void MakeLand(engine::SceneObject& scene, const LandRow& land, const engine::Rect& map);
/// Woods, rocks, hills and mountains.
void MakeScenery(engine::SceneObject& scene, const Geography& geography);
/// Gulls, fish, dolphins and sandbanks, all over the blue water.
void MakeSeaLife(engine::SceneObject& scene, const Geography& geography);

/// A child with the colliders that keep ships out of an anticlockwise outline, given in map coordinates.
engine::SceneObject& AddBarrier(engine::SceneObject& parent, std::span<const engine::Vec2> outline);

/// Of the flat top of that kind of land.
float GroundHeight(LandRow::Kind kind);
engine::Color GroundColor(LandRow::Kind kind);

}  // namespace content
