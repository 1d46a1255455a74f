#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A ship's hit points. They are full whenever the ship is enabled, and are never saved.
class HealthSystem : public engine::Component {
public:
    // Designer data
    int _maxHealth = 0;
    bool _regeneration = false;
    /// Seconds from the latest hit until regeneration begins.
    int _regenerationDelayStart = 0;
    int _regenerationHP = 0;
    float _regenerationCooldawn = 0;
    bool _canBeDamaged = true;
    bool _isGodMode = false;
    engine::Ref<engine::Collider> _damageTrigger;

    engine::Event<> OnRegeneration;
    engine::Event<> OnHealthChanged;
    engine::Event<> OnDeath;
    engine::Event<> OnDamageApplied;
    /// Raised by whoever revives the ship.
    engine::Event<> OnRevived;
    engine::Event<bool> OnGodModeChanged;
    engine::Event<int> OnMaxHealthChanged;

    int MaxHealth() const { return _maxHealth; }
    int CurrentHealth() const { return _currentHealth; }
    bool IsDead() const { return _currentHealth <= 0; }
    bool CanBeDamaged() const { return _canBeDamaged; }
    /// Never true outside the editor.
    bool IsGodMode() const;
    bool IsInitialized() const { return _isInitialized; }
    engine::Collider& DamageTrigger() const { return *_damageTrigger; }

    void ApplyDamage(int damage);
    void ResetHealth();
    void ChangMaxHealth(int newMaxHealth, bool resetHealth);
    void SetCanBeDamaged(bool canBeDamaged) { _canBeDamaged = canBeDamaged; }
    void SetGodMode(bool isActive);

    // For developer controls
    void AddDamage() { ApplyDamage(TEST_DAMAGE); }
    void ResetHealthTest() { ResetHealth(); }
    void ReversCanBeDamaged() { SetCanBeDamaged(!_canBeDamaged); }
    void ReversGodMode() { SetGodMode(!_isGodMode); }

private:
    static constexpr int TEST_DAMAGE = 10;

    void Created() override;
    void Enabled() override { ResetHealth(); }
    engine::Routine Regenerate();

    int _currentHealth = 0;
    bool _isInitialized = false;
    engine::RoutineHandle _regenerationRoutine;
};

}  // namespace game
