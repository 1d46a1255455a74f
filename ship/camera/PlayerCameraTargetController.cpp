/*
 * Eases the camera target towards a point ahead: relative speed 0.5 with a maximum distance of 20
 * gives 10 units forward.
 */
#include "ship/camera/PlayerCameraTargetController.h"

#include "ship/movement/PlayerMoveController.h"

namespace game {

using namespace engine;

void PlayerCameraTargetController::Frame() {
    const Vec3 ahead = FORWARD * (_moveController->RelativeSpeed() * _maxDistance);
    const float share = _targetChangePositionSpeed * Time::SmoothDelta();
    _cameraTarget->SetLocalPosition(Lerp(_cameraTarget->LocalPosition(), ahead, share));
}

}  // namespace game
