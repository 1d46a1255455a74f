#pragma once

#include "engine/base/Asset.h"
#include "engine/render/Mesh.h"

/// The artifact errands' models. Each stands on its origin and faces south, towards the camera.
namespace content::models {

/// Each kind of artifact has a keeper of its own.
enum class Relic { Idol, Pearl, Trident };

inline constexpr float ISLET_RADIUS = 62;
/// On an islet: where its artifact rests, and where its keeper stands.
inline constexpr engine::Vec3 PEDESTAL_TOP{-16, 21, -18};
inline constexpr engine::Vec3 KEEPER_SPOT{20, 8, -22};

engine::Asset<engine::Mesh> Artifact(Relic relic);
/// An overgrown ruin, where an artifact is found.
engine::Asset<engine::Mesh> ShrineIslet();
/// A keeper's home.
engine::Asset<engine::Mesh> KeeperIslet(Relic relic);
engine::Asset<engine::Mesh> Keeper(Relic relic);
/// About 1 high, around its origin.
engine::Asset<engine::Mesh> Gem();

}  // namespace content::models
