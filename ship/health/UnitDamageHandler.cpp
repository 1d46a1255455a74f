/*
 * Recomputes the share of hit points left on every health change and finds the deepest stage that
 * still holds. The event of that stage is raised only when it differs from the current one.
 */
#include "ship/health/UnitDamageHandler.h"

#include "ship/health/HealthSystem.h"

namespace game {

bool HealthState::CheckState(float healthCoef) const {
    constexpr float TOLERANCE = 1e-6f;
    // The tolerance grows with the values, so a ratio a rounding error above the threshold still
    // counts as reached.
    return healthCoef - StateValue <= TOLERANCE * std::max(std::abs(healthCoef), std::abs(StateValue));
}

void UnitDamageHandler::Created() {
    _healthSystem->OnHealthChanged.Add(this, &UnitDamageHandler::OnHealthChanged);
    _lastHealthValue = _healthSystem->MaxHealth();
}

void UnitDamageHandler::OnHealthChanged() {
    const float ratio = float(_healthSystem->CurrentHealth()) / float(_healthSystem->MaxHealth());
    // The search relies on the descending order. With thresholds 1, 0.5 and 0.25, a ratio of 0.4
    // first fails at index 2, so the stage is 1.
    const auto firstUnmet =
        std::ranges::find_if_not(_states, [ratio](const HealthState& state) { return state.CheckState(ratio); });
    const int stage = int(firstUnmet - _states.begin()) - 1;
    if (stage == _currentStateIndex) return;

    _currentStateIndex = std::max(stage, 0);
    _lastHealthValue = _healthSystem->CurrentHealth();
    if (stage >= 0) _states[std::size_t(stage)].ApplyState();
}

}  // namespace game
