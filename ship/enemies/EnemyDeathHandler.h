#pragma once

#include "engine/scene/Component.h"

namespace game {

class DeathRewardController;
class EnableObjectByScaleTween;
class EnemyDamagedVFXHandler;
class EnemyUnit;
class HealthSystem;

/// Sees an enemy through its death: the sinking, the wait for its loot, and the report to its spawner.
class EnemyDeathHandler : public engine::Component {
public:
    // Designer data
    engine::Ref<EnableObjectByScaleTween> _unitStateSwitcher;
    engine::Ref<HealthSystem> _healthSystem;
    engine::Ref<DeathRewardController> _rewardController;
    engine::Ref<EnemyDamagedVFXHandler> _damageVFX;

    engine::Event<EnemyUnit&> OnUnitDead;

private:
    void Created() override;
    void OnDeath();
    void OnAwardCompleted();

    engine::Ref<EnemyUnit> _unit;
};

}  // namespace game
