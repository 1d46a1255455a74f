/*
 * Passes view requests on to the camera controller unless a flag forbids them. Inside a zone with
 * the near camera disallowed, EnableWorldCamera therefore leaves the view unchanged.
 */
#include "ship/camera/PlayerCameraController.h"

#include "presentation/camera/CameraController.h"

namespace game {

void PlayerCameraController::EnableNearCamera() {
    if (_isCanNearCamera) _cameraController->EnableCamera(CameraType::NearCamera);
}

void PlayerCameraController::EnableTravelCamera() {
    if (!IsInNearCameraZone) _cameraController->EnableCamera(CameraType::TravelCamera);
}

void PlayerCameraController::EnableWorldCamera() {
    if (IsInNearCameraZone) {
        EnableNearCamera();
    } else {
        EnableTravelCamera();
    }
}

}  // namespace game
