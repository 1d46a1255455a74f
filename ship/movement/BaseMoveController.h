#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class BaseUnit;

/// The steering of every ship: it turns a wanted direction into speed, heading and heel. The ship always advances
/// along its own bow, and slides along or stops at what it finds around its nose.
class BaseMoveController : public engine::Component {
public:
    // Designer data
    /// Its object is what moves and turns.
    engine::Ref<BaseUnit> _unit;
    engine::Ref<engine::SceneObject> _shipNosePoint;
    float _collisionRadius = 0;
    /// How far to one side an obstacle must be for the ship to slide along it.
    float _collisionTurningSensitivity = 0.1f;
    /// Shortens the step, once for each obstacle.
    float _collisionStoppingCoef = 0;
    /// In frames.
    float _collisionSmoothing = 0;
    float _acceleration = 0;
    float _brakingAcceleration = 0;
    /// The player's is set by the speed upgrade.
    float _moveSpeed = 0;
    float _rotateSpeed = 0;
    /// Turning speed lost for each unit of length.
    float _decreaseRotationSpeedCoef = 0;
    /// Cuts the speed in turns of `_breakingAngle` degrees and more.
    float _rotationBreakCoefficient = 0;
    float _breakingAngle = 0;
    engine::Ref<engine::SceneObject> _rollRoot;
    float _rollSensitivity = 0.1f;
    float _rollMaxAngle = 0;
    float _rollSpeed = 0;
    /// The load that even an empty ship heels with.
    float _minRollCoef = 0;
    /// The layers of obstacles.
    engine::LayerMask _layerMask = 0;

    /// These two alternate: one start for each press that gets the ship under way, and one stop when it ends.
    engine::Event<> OnStartMoving;
    engine::Event<> OnStoppedMoving;

    float CurrentSpeed() const { return _curSpeed; }
    float MaxSpeed() const { return _moveSpeed; }
    /// The current speed as a share of the maximum.
    float RelativeSpeed() const { return _moveSpeed > 0 ? _curSpeed / _moveSpeed : 0; }
    /// Being steered. A ship that glides is not moving.
    bool IsMoving() const { return _magnitude > 0; }

    void StopMoving() { _curSpeed = 0; }
    virtual void SetCanMove(bool state) { canMove = state; }

protected:
    void Frame() override;

    /// The load, from 0 to 1.
    virtual float GetWeight() const = 0;
    virtual int GetLength() const = 0;
    virtual bool CanMove() const = 0;
    /// Up to 1 long. Asked once a frame.
    virtual engine::Vec3 GetDirection() = 0;

    bool canMove = true;

private:
    void HoldMoving();
    void HoldRotation();
    void HoldRoll();
    void AnnounceStartOrStop();
    void EaseSpeed();
    void Advance(float distance);
    engine::Vec3 StepAmongObstacles(float distance) const;

    float _curSpeed = 0;
    float _curRotateSpeed = 0;
    /// Between the bow and the wanted direction.
    float _rotationAngle = 0;
    engine::Vec3 _direction{0};
    float _magnitude = 0;
    bool _startInvoked = false;
    std::vector<engine::Collider*> _collisions;
};

}  // namespace game
