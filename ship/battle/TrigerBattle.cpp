/*
 * Tracks the enemies in range and turns that list into the start and stop of a battle. Contacts
 * add and remove ships, and CheckRange drops at intervals those that left or vanished without a
 * contact. IsBattleStoped is the common gate: it clears out empty references, then brings
 * _isInBattle into line with what is left. GetNextUnit passes through it, so a mere query can end
 * the battle.
 */
#include "ship/battle/TrigerBattle.h"

#include "engine/physics/Physics.h"
#include "ship/health/HealthSystem.h"

namespace game {

using namespace engine;

void TrigerBattle::Created() {
    _radiusCollider = Object().Require<SphereCollider>().Radius();
}

// Clearing the list does not end a battle under way. If the sphere holds enemies the battle goes
// on without a new start event; if not, the next IsBattleStoped ends it.
void TrigerBattle::ChechEnemies() {
    std::vector<Collider*> found;
    Physics::OverlapSphere(Object().Position(), _radiusCollider, ALL_LAYERS, found);
    _units.clear();
    for (Collider* collider : found) TriggerEntered(*collider);
}

void TrigerBattle::TriggerEntered(Collider& other) {
    if (HealthSystem* enemy = EnemyOf(other)) AddUnit(*enemy);
}

void TrigerBattle::TriggerStayed(Collider& other) {
    // The range check drops a ship that has only its bow in the sphere, and closing in makes no new contact.
    HealthSystem* enemy = EnemyOf(other);
    // With a radius of 40, a ship centred at 42 is not added here, and at 39 it is.
    if (enemy && !enemy->IsDead() && DistanceTo(*enemy) <= _radiusCollider) AddUnit(*enemy);
}

void TrigerBattle::TriggerExited(Collider& other) {
    if (auto* unit = other.Object().Get<HealthSystem>()) RemoveUnit(unit);
}

void TrigerBattle::AddUnit(HealthSystem& unit) {
    // Stay contacts repeat and a ship may have several colliders, so one already held is not added
    // twice.
    if (!Holds(unit)) _units.emplace_back(unit);
    if (!_isInBattle) StartBattle();
}

void TrigerBattle::RemoveUnit(Ref<HealthSystem> unit) {
    if (std::erase(_units, unit) > 0) IsBattleStoped();
}

void TrigerBattle::StartBattle() {
    // Listeners may call GetNextUnit here: the list is filled already, and IsBattleStoped then
    // sets _isInBattle itself.
    OnStartBattle.Raise();
    _isInBattle = true;
    if (!_checkRoutine) _checkRoutine = Run(CheckRange());
}

bool TrigerBattle::IsBattleStoped() {
    std::erase(_units, nullptr);
    if (!_units.empty()) {
        _isInBattle = true;
    } else if (_isInBattle) {
        EndBattle();
    }
    return !_isInBattle;
}

void TrigerBattle::EndBattle() {
    // Cleared before the event, so a listener that asks for a unit while the list is empty does
    // not end the battle a second time.
    _isInBattle = false;
    OnStopBattle.Raise();
    _checkRoutine.Cancel();
}

Routine TrigerBattle::CheckRange() {
    while (true) {
        co_await Seconds(_timeCheckInBattle);
        std::erase_if(_units, [this](Ref<HealthSystem> unit) { return !unit || DistanceTo(*unit) > _radiusCollider; });
        if (IsBattleStoped()) co_return;
    }
}

Ref<HealthSystem> TrigerBattle::GetNextUnit() {
    if (IsBattleStoped()) return {};
    // The gate above has left at least one unit and no empty reference, so the result can be
    // dereferenced. Of two equally near, the one that came first wins.
    return *std::ranges::min_element(_units, {}, [this](Ref<HealthSystem> unit) { return DistanceTo(*unit); });
}

bool TrigerBattle::ThisUnitInBattle(Ref<HealthSystem> unit) {
    if (!unit || !Holds(unit)) return false;
    if (!unit->IsDead()) return true;
    RemoveUnit(unit);
    return false;
}

HealthSystem* TrigerBattle::EnemyOf(const Collider& collider) const {
    return collider.HasTag(_tagEnemy) ? collider.Object().Get<HealthSystem>() : nullptr;
}

bool TrigerBattle::Holds(Ref<HealthSystem> unit) const {
    return std::ranges::find(_units, unit) != _units.end();
}

float TrigerBattle::DistanceTo(const HealthSystem& unit) const {
    return glm::distance(Object().Position(), unit.Object().Position());
}

}  // namespace game
