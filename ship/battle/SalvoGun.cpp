/*
 * Fights a battle with two routines that share _enemy: Battle waits for the aim, fires and cools
 * down, while SearchNearest keeps turning the gun to the nearest ship. The trigger's events start
 * and stop both. A shot copies the gun's flight settings, adds target and tag, and hands them to a
 * shell from the pool.
 */
#include "ship/battle/SalvoGun.h"

#include "ship/battle/GunLeadTarget.h"
#include "ship/battle/Projectile.h"
#include "ship/battle/TrigerBattle.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/BaseUnit.h"

namespace game {

using namespace engine;

void SalvoGun::Created() {
    _trigerBattle->OnStartBattle.Add(this, &SalvoGun::StartBattle);
    _trigerBattle->OnStopBattle.Add(this, &SalvoGun::StopBattle);
}

bool SalvoGun::IsInBattle() const {
    return _trigerBattle->IsInBattle();
}

void SalvoGun::StartBattle() {
    // The trigger adds a ship before it tells of the battle, so there is already one to pick.
    _enemy = _trigerBattle->GetNextUnit();
    // A running Battle carries on with the new _enemy; a second one beside it would double the
    // rate of fire.
    if (_enemy && !_battleRoutine) {
        OnStartBattle.Raise();
        _battleRoutine = Run(Battle());
    }
    _searchRoutine.Cancel();
    _searchRoutine = Run(SearchNearest());
}

// Can be reached from within Battle or SearchNearest, as their call to GetNextUnit may find the
// trigger empty and end the battle.
void SalvoGun::StopBattle() {
    _gunLead->StopLeadTarget();
    OnStopBattle.Raise();
    _battleRoutine.Cancel();
    _searchRoutine.Cancel();
}

Routine SalvoGun::Battle() {
    AimAt(_enemy);
    co_await Seconds(_deltaTimaFerstFire);
    while (true) {
        // Asking also removes a dead target from the trigger, so the pick in the else branch
        // cannot return it again.
        if (_trigerBattle->ThisUnitInBattle(_enemy)) {
            co_await Until([this] { return _gunLead->IsCanFire(); });
            // The wait for the aim may outlast the enemy, hence the second test.
            if (_enemy) Fire(_enemy->Object().Position() + _gunLead->HoverPosition());
            if (!AimAt(_trigerBattle->GetNextUnit())) break;
            co_await Seconds(_cooldawn);
            _gunLead->NewHoverPosition();
        } else if (!AimAt(_trigerBattle->GetNextUnit())) {
            break;
        }
        co_await NextFrame();
    }
    // An empty handle lets the next StartBattle run Battle again.
    _battleRoutine = {};
}

Routine SalvoGun::SearchNearest() {
    do {
        co_await Seconds(_targetSearch);
        const Ref<HealthSystem> nearest = _trigerBattle->GetNextUnit();
        if (nearest != _enemy) AimAt(nearest);
    } while (_enemy);
}

bool SalvoGun::AimAt(Ref<HealthSystem> enemy) {
    // An empty enemy is stored too, which is what ends the loop of SearchNearest.
    _enemy = enemy;
    if (enemy) _gunLead->BeginLeadTarget(enemy->Object());
    return bool(enemy);
}

void SalvoGun::Fire(Vec3 target) {
    OnFire.Raise();
    // The target and tag of one shot go to the clone, so the gun's own settings stay as SetSeting
    // left them.
    MoveProjectile flight = _moveProjectile.Clone();
    flight.SetTargetPosition(target);
    flight.SetEnemyTag(_trigerBattle->TagEnemy());

    Projectile& shell = _pool->Take();
    shell.Object().SetPosition(_startPosition->Position()).SetActive(true);
    shell.Init(*_pool, _thisUnit->HealthSystem(), std::move(flight));
}

void SalvoGun::SetSeting(int damage, float cooldawn, float shellSpeed, float /*scaleGun*/) {
    _cooldawn = cooldawn;
    _moveProjectile.SetDamage(damage);
    _moveProjectile.SetCurrentSpeed(shellSpeed);
}

}  // namespace game
