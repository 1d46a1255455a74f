/*
 * Extends the common ship hub with the components that only enemies have, so that other code can
 * reach them from the unit.
 */
#pragma once

#include "ship/units/BaseUnit.h"

namespace game {

// Declarations are enough here, as the accessors only return references; code that uses a
// component needs its full header.
class DeathRewardController;
class EnableObjectByScaleTween;
class EnemyDamagedVFXHandler;
class EnemyDeathHandler;
class EnemyMoveController;

/// The hub of an enemy ship.
class EnemyUnit : public BaseUnit {
public:
    // Designer data
    engine::Ref<game::DeathRewardController> _deathRewardController;
    engine::Ref<game::EnemyDeathHandler> _deathHandler;
    engine::Ref<game::EnemyDamagedVFXHandler> _enemyDamagedVFXHandler;
    engine::Ref<game::EnableObjectByScaleTween> _enableObjectByScaleTween;
    // Set separately from the inherited _moveController; it gives the enemy's own type without a
    // cast.
    engine::Ref<game::EnemyMoveController> _enemyMoveController;

    // The accessors share their types' names and hide them inside the class, hence the game::
    // prefix. Each needs its reference to be set.
    game::DeathRewardController& DeathRewardController() const { return *_deathRewardController; }
    game::EnemyDeathHandler& EnemyDeathHandler() const { return *_deathHandler; }
    game::EnemyDamagedVFXHandler& EnemyDamagedVFXHandler() const { return *_enemyDamagedVFXHandler; }
    game::EnableObjectByScaleTween& EnableObjectByScaleTween() const { return *_enableObjectByScaleTween; }
    game::EnemyMoveController& EnemyMoveController() const { return *_enemyMoveController; }
};

}  // namespace game
