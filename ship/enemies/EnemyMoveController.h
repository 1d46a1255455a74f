#pragma once

#include "ship/movement/BaseMoveController.h"

namespace game {

class PlayerUnit;

/// Where an enemy comes back to life.
struct EnemySavedPosition {
    engine::Vec3 Position{0};
    engine::Quat Rotation = engine::NO_ROTATION;
};

/// Steers an enemy: it waits at its start point, chases a player who comes near, and sails home once the player is
/// beyond the leash of its zone.
class EnemyMoveController : public BaseMoveController {
public:
    // Designer data
    int length = 1;
    float weight = 0;
    /// Nearer than this it heaves to, as long as the player is ahead.
    float stopDistance = 200;
    float chaseDistance = 400;
    /// The centre of the leash. A spawner among the parents takes its place.
    engine::Ref<engine::SceneObject> maxDistancePoint;
    float maxDistanceFromStartPoint = 1000;

    engine::Event<bool> onChaseStateChanged;

    bool IsChasing() const { return isChasing; }

    void SavePosition();
    void ResetPosition();

private:
    void Created() override;
    void Enabled() override { ResetPosition(); }
    void Frame() override;

    float GetWeight() const override { return weight; }
    int GetLength() const override { return length; }
    bool CanMove() const override { return target && canMove; }
    engine::Vec3 GetDirection() override;

    static PlayerUnit* player();
    void UpdateChase(engine::SceneObject& playerShip);
    void SetChasing(bool chasing, engine::SceneObject& newTarget);
    float DistanceTo(const engine::SceneObject& other) const;

    EnemySavedPosition enemySavedPosition;
    engine::Ref<engine::SceneObject> startPoint;
    engine::Ref<engine::SceneObject> target;
    bool isChasing = false;
};

}  // namespace game
