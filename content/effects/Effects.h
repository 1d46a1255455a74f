#pragma once

#include "engine/render/ParticleSystem.h"

/// The particle effects that all of the world shares. Each is added to an object of the caller's, plays there when
/// told to (`Play`, or `playOnEnable`), and is about `size` world units across.
namespace content {

/// Spray and a spreading ring. The object belongs at the surface.
engine::ParticleSystem& AddSplash(engine::SceneObject& object, float size);
/// A burst of round billows, for something that appears or vanishes.
engine::ParticleSystem& AddPuff(engine::SceneObject& object, float size, engine::Color color = engine::WHITE);
/// A burst of stars.
engine::ParticleSystem& AddSparkle(engine::SceneObject& object, float size,
                                   engine::Color color = engine::Rgb(0xFFE680));
/// Stars that keep glinting around something precious, for as long as the object is active.
engine::ParticleSystem& AddTwinkle(engine::SceneObject& object, float size,
                                   engine::Color color = engine::Rgb(0xFFE680));
/// Fire, sparks and smoke. It is over in a second.
engine::ParticleSystem& AddExplosion(engine::SceneObject& object, float size);
engine::ParticleSystem& AddConfetti(engine::SceneObject& object, float size);
/// Smoke that keeps rising from a chimney or a fire, for as long as the object is active; `size` is of one billow.
engine::ParticleSystem& AddSmoke(engine::SceneObject& object, float size, engine::Color color = engine::WHITE);
/// Flames that keep burning, for as long as the object is active.
engine::ParticleSystem& AddFlames(engine::SceneObject& object, float size);

}  // namespace content
