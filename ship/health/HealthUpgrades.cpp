/*
 * Moves the player one step up the health table; with no next level, the level and the maximum
 * stay as they are.
 */
#include "ship/health/HealthUpgrades.h"

#include "ship/health/HealthSystem.h"

namespace game {

bool PlayerHealthUpgradeController::HealthUpgradeUp() {
    if (!_healthUpgrade->CheckedIdex(_currentUpdate + 1)) return false;
    _healthSystem->ChangMaxHealth(_healthUpgrade->GetHealth(++_currentUpdate), true);
    return true;
}

}  // namespace game
