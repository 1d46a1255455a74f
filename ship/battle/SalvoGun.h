#pragma once

#include "engine/scene/Component.h"
#include "ship/battle/MoveProjectile.h"

namespace game {

class BaseUnit;
class GunLeadTarget;
class HealthSystem;
class ProjectilePool;
class TrigerBattle;
struct GunUpgradeData;

/// A gun that fights by itself: while its trigger holds enemies, it aims at the nearest and fires when on target.
class SalvoGun : public engine::Component {
public:
    // Designer data
    engine::Asset<GunUpgradeData> _gunUpgradeData;
    engine::Ref<BaseUnit> _thisUnit;
    engine::Ref<ProjectilePool> _pool;
    /// The muzzle.
    engine::Ref<engine::SceneObject> _startPosition;
    engine::Ref<GunLeadTarget> _gunLead;
    engine::Ref<TrigerBattle> _trigerBattle;
    /// Seconds from the start of a battle to its first shot.
    float _deltaTimaFerstFire = 0.2f;
    float _cooldawn = 0;
    /// Seconds between two looks for a nearer enemy.
    float _targetSearch = 0.1f;
    MoveProjectile _moveProjectile;

    engine::Event<> OnStartBattle;
    engine::Event<> OnStopBattle;
    engine::Event<> OnFire;

    const engine::Asset<GunUpgradeData>& GunUpgrade() const { return _gunUpgradeData; }
    TrigerBattle& BattleTrigger() const { return *_trigerBattle; }
    bool IsInBattle() const;

    void StartBattle();
    void StopBattle();
    void Fire(engine::Vec3 target);
    void SetSeting(int damage, float cooldawn, float shellSpeed, float scaleGun);

private:
    void Created() override;
    engine::Routine Battle();
    engine::Routine SearchNearest();
    /// False when no enemy is left.
    bool AimAt(engine::Ref<HealthSystem> enemy);

    engine::Ref<HealthSystem> _enemy;
    engine::RoutineHandle _battleRoutine;
    engine::RoutineHandle _searchRoutine;
};

}  // namespace game
