#pragma once

#include "engine/scene/Component.h"

namespace game {
class BaseUnit;
class ShipWaterTrailController;
}  // namespace game

namespace content {

/// Spray at the stem and a spreading wake, on a new child of `bow` at `stem`. Without a unit, whoever moves the
/// ship starts and stops the spray.
game::ShipWaterTrailController& AddBowWave(engine::SceneObject& bow, engine::Vec3 stem, float beam,
                                           engine::Ref<game::BaseUnit> unit = {});
/// Churned water behind the ship, on a new child of `stern` at `rudder`. It is wiped whenever `bowWave` is told of
/// a teleport.
game::ShipWaterTrailController& AddWash(engine::SceneObject& stern, engine::Vec3 rudder, float beam,
                                        game::ShipWaterTrailController& bowWave);

/// The pools of funnel puffs, shell bursts, and pirates' hits and wrecks. The game has one.
void MakeShipEffectPools(engine::SceneObject& object);

}  // namespace content
