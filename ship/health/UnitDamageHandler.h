#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class HealthSystem;

/// One stage of damage: it holds from a share of the hit points downwards.
struct HealthState {
    float StateValue = 0;
    engine::Event<> OnStateApplied;

    bool CheckState(float healthCoef) const;
    void ApplyState() const { OnStateApplied.Raise(); }
};

/// Turns a ship's hit points into stages of damage, and announces each change of stage.
class UnitDamageHandler : public engine::Component {
public:
    // Designer data
    engine::Ref<HealthSystem> _healthSystem;
    /// From the healthiest down; the first holds at 1.
    std::vector<HealthState> _states;

private:
    void Created() override;
    void OnHealthChanged();

    int _currentStateIndex = 0;
    int _lastHealthValue = 0;
};

}  // namespace game
