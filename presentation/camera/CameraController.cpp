/*
 * Switches between virtual cameras by activating one child at a time, and turns the rig toward the
 * angle set for that view. Created collects cameras and angles in child order, and the enum value
 * indexes both lists. EnableCamera makes the switch, and AfterFrame eases the turn.
 */
#include "presentation/camera/CameraController.h"

#include "world/map/GlobalMapLogic.h"

namespace game {

using namespace engine;

void CameraController::Created() {
    if (!Instance.Claim(*this)) return;
    // Inactive children are included, since leaving one out would shift the indexes after it.
    _cameras = Object().GetAllInChildren<VirtualCamera>(Search::IncludeInactive);
    _angleSettings = Object().GetAllInChildren<CameraAngleSettings>(Search::IncludeInactive);
    for (const auto& camera : _cameras) camera->Object().SetActive(false);
}

void CameraController::EnableCamera(CameraType ctype) {
    const bool isMapOpen = GlobalMapLogic::Instance && GlobalMapLogic::Instance->IsEnable();
    if (isMapOpen && ctype != CameraType::GlobalMapCamera) return;

    if (_currentCamera) _currentCamera->Object().SetActive(false);
    _lastCameraType = std::exchange(_currentType, ctype);
    _currentCamera = CameraOf(ctype);
    _currentCamera->Object().SetActive(true);
    _currentCamera->lens.nearClip = _camerasNearClip;
    AimRig();
}

/// The upgrade view is entered without turning the rig, and left with a snap. Every other switch eases.
void CameraController::AimRig() {
    const bool leavesUpgradeView = _lastCameraType == CameraType::UpgradeCamera;
    _changeAngle = _currentType != CameraType::UpgradeCamera && !leavesUpgradeView;
    _targetAngle = Euler(_angleSettings.at(std::size_t(_currentType))->TargetAngle());
    if (leavesUpgradeView) Object().SetLocalRotation(_targetAngle);
}

void CameraController::AfterFrame() {
    if (!_changeAngle || *IsFreezed) return;
    // At a speed of 2 and a delta of 0.02 seconds, a frame covers 4% of the remaining turn, so the
    // motion slows as it nears the target.
    Object().SetLocalRotation(Slerp(Object().LocalRotation(), _targetAngle, _changeAngleSpeed * Time::SmoothDelta()));
}

}  // namespace game
