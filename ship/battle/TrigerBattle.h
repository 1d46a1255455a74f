#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace game {

class HealthSystem;

/// Keeps the hostile ships within the sphere collider on its object. It is in battle while there are any.
class TrigerBattle : public engine::Component {
public:
    // Designer data
    std::string _tagEnemy;
    /// Seconds between two looks for ships that have gone without a contact to tell of it.
    float _timeCheckInBattle = 5;

    engine::Event<> OnStartBattle;
    engine::Event<> OnStopBattle;

    const std::string& TagEnemy() const { return _tagEnemy; }
    bool IsInBattle() const { return _isInBattle; }

    /// The nearest enemy; empty out of battle.
    engine::Ref<HealthSystem> GetNextUnit();
    /// A dead member is dropped by the asking.
    bool ThisUnitInBattle(engine::Ref<HealthSystem> unit);
    void RemoveUnit(engine::Ref<HealthSystem> unit);
    /// Ends the battle if no enemy is left, and tells whether it is over.
    bool IsBattleStoped();
    void StartBattle();
    /// Forgets the enemies and looks for them anew.
    void ChechEnemies();

private:
    void Created() override;
    void Enabled() override { ChechEnemies(); }
    void Disabled() override { EndBattle(); }
    void TriggerEntered(engine::Collider& other) override;
    void TriggerStayed(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;

    void AddUnit(HealthSystem& unit);
    void EndBattle();
    engine::Routine CheckRange();
    HealthSystem* EnemyOf(const engine::Collider& collider) const;
    bool Holds(engine::Ref<HealthSystem> unit) const;
    float DistanceTo(const HealthSystem& unit) const;

    /// In the order they came.
    std::vector<engine::Ref<HealthSystem>> _units;
    bool _isInBattle = false;
    float _radiusCollider = 0;
    engine::RoutineHandle _checkRoutine;
};

}  // namespace game
