#pragma once

#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"

/// How every ship goes down.
namespace content {

inline constexpr float SINKING_SECONDS = 3.2f;

/// The halves part, rear up and slide under. Both turn about their parent's origin, which is at the break.
/// `depth` is asked as it plays: how far they must sink to be out of sight.
engine::AnimationClip BreakInTwo(engine::SceneObject& bow, engine::SceneObject& stern, std::function<float()> depth);

/// The blast that breaks a ship, and the water boiling over it. The sea lies at `surface` in the wreck's own space.
engine::ParticleSystem& AddBlastAndBubbles(engine::SceneObject& wreck, float surface);

}  // namespace content
