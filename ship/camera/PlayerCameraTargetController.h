#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerMoveController;

/// Pushes the point that the cameras follow ahead of the ship, the further the faster it sails.
class PlayerCameraTargetController : public engine::Component {
public:
    // Designer data
    /// A child of the ship.
    engine::Ref<engine::SceneObject> _cameraTarget;
    engine::Ref<PlayerMoveController> _moveController;
    float _maxDistance = 0;
    float _targetChangePositionSpeed = 0;

private:
    void Frame() override;
};

}  // namespace game
