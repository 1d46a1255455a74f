/*
 * Runs three steps each frame: speed and position, then heading, then heel. HoldMoving goes first
 * because it stores the direction, its length and the angle to the bow, which the other two read.
 * Subclasses supply the direction, load, length and permission to move. Speed is eased and
 * outlasts the steering, so a released ship glides on.
 */
#include "ship/movement/BaseMoveController.h"

#include "engine/physics/Physics.h"
#include "ship/units/BaseUnit.h"

namespace game {

using namespace engine;

namespace {

constexpr float UNDER_WAY_SPEED = 10;

}  // namespace

void BaseMoveController::Frame() {
    HoldMoving();
    HoldRotation();
    HoldRoll();
}

void BaseMoveController::HoldMoving() {
    _direction = GetDirection();
    _magnitude = glm::length(_direction);
    AnnounceStartOrStop();
    EaseSpeed();
    Advance(_curSpeed * Time::Delta());
}

void BaseMoveController::AnnounceStartOrStop() {
    if (!IsMoving()) {
        // A press that never got beyond UNDER_WAY_SPEED raised no start, so it raises no stop
        // either.
        if (std::exchange(_startInvoked, false)) OnStoppedMoving.Raise();
    } else if (!_startInvoked && _curSpeed > UNDER_WAY_SPEED) {
        _startInvoked = true;
        OnStartMoving.Raise();
    }
}

void BaseMoveController::EaseSpeed() {
    // At _moveSpeed 20, a stick pushed halfway aims for 10; in a sharp turn with a coefficient of
    // 0.4, for 4.
    float targetSpeed = CanMove() ? _moveSpeed * _magnitude : 0;
    _rotationAngle = Angle(_direction, _unit->Object().Forward());
    if (_rotationAngle >= _breakingAngle) targetSpeed *= _rotationBreakCoefficient;
    // The rate depends on the stick alone: a steered ship that may not move slows at
    // _acceleration.
    _curSpeed = Lerp(_curSpeed, targetSpeed, (IsMoving() ? _acceleration : _brakingAcceleration) * Time::Delta());
}

void BaseMoveController::Advance(float distance) {
    if (distance == 0) return;
    SceneObject& ship = _unit->Object();
    Physics::OverlapSphere(_shipNosePoint->Position(), _collisionRadius, _layerMask, _collisions);
    // The sphere at the nose can touch the ship's own collider, which would count as an obstacle.
    std::erase_if(_collisions, [&](const Collider* collider) { return &collider->Object() == &ship; });

    const Vec3 position = ship.Position();
    if (_collisions.empty()) {
        ship.SetPosition(position + Object().Forward() * distance);
        return;
    }
    const Vec3 step = StepAmongObstacles(distance);
    Vec3 velocity = step;
    ship.SetPosition(
        SmoothDamp(position, position + step, velocity, _collisionSmoothing * Time::Delta(), Time::Delta()));
}

Vec3 BaseMoveController::StepAmongObstacles(float distance) const {
    const Vec3 nose = _shipNosePoint->Position();
    Vec2 course = Flat(Object().Forward());
    for (const Collider* obstacle : _collisions) {
        const Vec3 toObstacle = Normalized(obstacle->ClosestPoint(nose) - nose);
        // Measures how far the obstacle lies to the side: at its own height, 0.1 is about 6
        // degrees off the bow line.
        const bool isDeadAhead = std::abs(glm::dot(toObstacle, Object().Right())) < _collisionTurningSensitivity;
        // One such obstacle cancels the whole step, whatever the others allow.
        if (isDeadAhead) return Vec3(0);
        // With a coefficient of 0.5, two obstacles cut a step of 2 to 0.5, and each also bends the
        // course away from itself.
        distance *= _collisionStoppingCoef;
        course -= Flat(toObstacle);
    }
    return AtHeight(course * distance);
}

void BaseMoveController::HoldRotation() {
    if (!CanMove() || !IsMoving()) return;
    const float rotateSpeed = _rotateSpeed - _decreaseRotationSpeedCoef * float(GetLength());
    _curRotateSpeed = Lerp(_curRotateSpeed, rotateSpeed, _acceleration * Time::Delta());
    SceneObject& ship = _unit->Object();
    ship.SetRotation(Slerp(ship.Rotation(), LookRotation(_direction), _curRotateSpeed * Time::Delta()));
}

void BaseMoveController::HoldRoll() {
    // Without a wanted direction this is 0, so the ship rights itself.
    const float toStarboard = glm::dot(_direction, _unit->Object().Right());
    float targetAngle = 0;
    if (std::abs(toStarboard) > _rollSensitivity) {
        const float load = std::max(GetWeight(), _minRollCoef);
        // A turn of 90 degrees at load 0.5 with _rollMaxAngle 20 heels the ship 5 degrees; the
        // sign follows the side of the turn.
        targetAngle = _rotationAngle / 180 * load * _rollMaxAngle * (toStarboard >= 0 ? 1.f : -1.f);
    }
    const Quat heel = Nlerp(_rollRoot->LocalRotation(), AngleAxis(targetAngle, FORWARD), _rollSpeed * Time::Delta());
    _rollRoot->SetLocalRotation(heel);
}

}  // namespace game
