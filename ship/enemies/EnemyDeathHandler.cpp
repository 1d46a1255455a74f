#include "ship/enemies/EnemyDeathHandler.h"

#include "presentation/tweens/EnableObjectTweens.h"
#include "ship/effects/EnemyDamagedVFXHandler.h"
#include "ship/enemies/DeathRewardController.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/EnemyUnit.h"

namespace game {

void EnemyDeathHandler::Created() {
    _healthSystem->OnDeath.Add(this, &EnemyDeathHandler::OnDeath);
    _unit = Object().GetInParents<EnemyUnit>();
}

void EnemyDeathHandler::OnDeath() {
    // A death that was cut short by the ship being switched off has left its listener behind.
    _rewardController->OnAwardCompleted.RemoveAll(this);
    _rewardController->OnAwardCompleted.Add(this, &EnemyDeathHandler::OnAwardCompleted);
    _damageVFX->PlayDeathAnimation();
}

void EnemyDeathHandler::OnAwardCompleted() {
    _rewardController->OnAwardCompleted.RemoveAll(this);
    _unitStateSwitcher->DisableObject();
    OnUnitDead.Raise(*_unit);
}

}  // namespace game
