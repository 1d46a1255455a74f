#pragma once

#include <functional>

#include "engine/render/ParticleSystem.h"

/// What particle effects are made of. The meshes are white and about 1 across.
namespace content::particles {

using Wiring = std::function<void(engine::ParticleSystem&)>;

/// A rounded ball, for smoke and fire.
const engine::Asset<engine::Mesh>& Billow();
/// These two lie level.
const engine::Asset<engine::Mesh>& FoamPatch();
const engine::Asset<engine::Mesh>& Ripple();
/// Four-pointed, to face the camera.
const engine::Asset<engine::Mesh>& Star();
/// A slip of paper, or a splinter.
const engine::Asset<engine::Mesh>& Chip();

/// Opaque and unshaded: fire, foam and sparks.
const std::shared_ptr<engine::Material>& Bright();

/// Opaque and only lightly shaded: smoke and steam.
const std::shared_ptr<engine::Material>& Fluffy();

/// Adds a system to the object of `effect`, as a layer that plays and stops with it.
engine::ParticleSystem& AddLayer(engine::ParticleSystem& effect, const Wiring& wire);

}  // namespace content::particles
