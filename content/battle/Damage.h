#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace game {
class HealthSystem;
}

/// How a ship shows that it is hurt.
namespace content {

/// A bar that floats at `position` over the ship's root.
void AddHealthbar(game::HealthSystem& health, engine::Vec3 position, engine::Color color);
/// Smoke when the ship is hurt, and fire when it is nearly lost, both from the origin of `hearth`.
void AddDamageStages(game::HealthSystem& health, engine::SceneObject& hearth);
/// Played from the ship's root when its hit points run out.
void AddDeathSound(game::HealthSystem& health);

}  // namespace content
