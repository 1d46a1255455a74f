/*
 * Tracks hit points and reports their changes through events. ApplyDamage lowers them, restarts
 * the wait for regeneration and raises OnDeath at the hit that uses them up. ResetHealth fills
 * them again, which also ends death, since IsDead only looks at the current number.
 */
#include "ship/health/HealthSystem.h"

#include "engine/system/Application.h"

namespace game {

using namespace engine;

void HealthSystem::Created() {
    ResetHealth();
    _isInitialized = true;
}

bool HealthSystem::IsGodMode() const {
    return Application->isEditor && _isGodMode;
}

void HealthSystem::ApplyDamage(int damage) {
    if (IsGodMode() || !_canBeDamaged || IsDead()) return;
    // With 5 points left, a hit of 10 leaves 0 rather than -5.
    _currentHealth = std::max(0, _currentHealth - damage);

    // A wreck that regenerated could be sunk a second time.
    _regenerationRoutine.Cancel();
    if (_regeneration && !IsDead()) _regenerationRoutine = Run(Regenerate());

    OnHealthChanged.Raise();
    OnDamageApplied.Raise();
    // Death is reported after the hit itself, and a listener that has refilled the health by then
    // prevents it.
    if (IsDead()) OnDeath.Raise();
}

Routine HealthSystem::Regenerate() {
    co_await Seconds(float(_regenerationDelayStart));
    while (_currentHealth < _maxHealth) {
        co_await Seconds(_regenerationCooldawn);
        // From 95 of 100, a step of 10 stops at 100 and ends the loop.
        _currentHealth = std::min(_maxHealth, _currentHealth + _regenerationHP);
        OnHealthChanged.Raise();
        OnRegeneration.Raise();
    }
    _regenerationRoutine = {};
}

void HealthSystem::ResetHealth() {
    _currentHealth = _maxHealth;
    OnHealthChanged.Raise();
}

void HealthSystem::ChangMaxHealth(int newMaxHealth, bool resetHealth) {
    _maxHealth = newMaxHealth;
    if (resetHealth) ResetHealth();
    OnMaxHealthChanged.Raise(newMaxHealth);
}

void HealthSystem::SetGodMode(bool isActive) {
    _isGodMode = isActive;
    OnGodModeChanged.Raise(isActive);
}

}  // namespace game
