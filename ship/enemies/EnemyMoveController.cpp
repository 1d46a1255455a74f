/*
 * Chooses what an enemy steers for and leaves the sailing itself to BaseMoveController. In each
 * frame with a player, UpdateChase switches the target between the player's ship and the start
 * point, and the base class then runs unless the enemy is resting at home. GetDirection turns the
 * target into a heading, or into zero to stop.
 */
#include "ship/enemies/EnemyMoveController.h"

#include "engine/scene/Scenes.h"
#include "ship/enemies/EnemySpawner.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {

/// On the way home an enemy stops steering at the first distance, and comes to rest at the second.
constexpr float COASTING_DISTANCE = 50;
constexpr float RESTING_DISTANCE = 20;
/// Degrees off the bow within which the player counts as ahead.
constexpr float AHEAD_ANGLE = 45;

}  // namespace

PlayerUnit* EnemyMoveController::player() {
    return PlayerUnit::Instance.Get();
}

void EnemyMoveController::Created() {
    if (auto* spawner = Object().GetInParents<EnemySpawner>()) maxDistancePoint = spawner->Object();
    // Kept in the persistent scene rather than under the ship, so that home does not move along
    // with the enemy.
    startPoint = Scenes::Persistent().AddChild("Enemy Start Point", Object().Position());
    target = startPoint;
    // Enabled returns the ship to the saved place, which is the world's origin until this has run.
    SavePosition();
}

void EnemyMoveController::SavePosition() {
    enemySavedPosition = {_unit->Object().Position(), _unit->Object().Rotation()};
}

void EnemyMoveController::ResetPosition() {
    _unit->Object().SetPosition(enemySavedPosition.Position).SetRotation(enemySavedPosition.Rotation);
}

void EnemyMoveController::Frame() {
    if (!player()) return;
    UpdateChase(player()->Object());
    // At 35 from home the direction is already zero, yet the base still runs and the ship can lose
    // its way; below 20 it is left alone.
    if (isChasing || DistanceTo(*startPoint) >= RESTING_DISTANCE) BaseMoveController::Frame();
}

void EnemyMoveController::UpdateChase(SceneObject& playerShip) {
    // The leash runs from the zone's centre to the player, not to the enemy. With the default
    // distances, a player 900 out is chased only from within 400 of the enemy, but the chase then
    // lasts until the player is more than 1000 out.
    const float fromZone = glm::distance(playerShip.Position(), maxDistancePoint->Position());
    if (isChasing) {
        if (fromZone > maxDistanceFromStartPoint) SetChasing(false, *startPoint);
    } else if (fromZone < maxDistanceFromStartPoint && DistanceTo(playerShip) < chaseDistance) {
        SetChasing(true, playerShip);
    }
}

void EnemyMoveController::SetChasing(bool chasing, SceneObject& newTarget) {
    isChasing = chasing;
    target = newTarget;
    onChaseStateChanged.Raise(chasing);
}

Vec3 EnemyMoveController::GetDirection() {
    // A wreck stays where it sank, for that is where its loot comes from.
    if (!target || _unit->HealthSystem().IsDead()) return Vec3(0);

    const Vec3 toTarget = AtHeight(Flat(target->Position() - Object().Position()));
    const float distance = DistanceTo(*target);
    // With a stop distance of 200, a player 150 away and 60 degrees off the bow still gives a
    // heading, so the enemy goes on turning; at 30 degrees it stops.
    const bool hasArrived = isChasing ? distance < stopDistance && Angle(toTarget, Object().Forward()) <= AHEAD_ANGLE
                                      : distance < COASTING_DISTANCE;
    return hasArrived ? Vec3(0) : Normalized(toTarget);
}

float EnemyMoveController::DistanceTo(const SceneObject& other) const {
    return glm::distance(Object().Position(), other.Position());
}

}  // namespace game
