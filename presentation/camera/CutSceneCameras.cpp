/*
 * Shows cut-scene cameras by activating their camera objects, either for a set time or while the
 * ship stays in a trigger. The base class supplies the timed showing, and GiveViewBack ends it by
 * hiding the object and letting the rig turn again. The cloud camera adds trigger events and a
 * showing on unlock; the tanker camera is armed for one entry at a time.
 */
#include "presentation/camera/CutSceneCameras.h"

#include "core/zones/PlayerTrigger.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraController.h"
#include "world/clouds/CloudPack.h"

namespace game {

using namespace engine;

void CutSceneCamera::Created() {
    _vcam->lens.nearClip = nearClipPlane;
    _cameraObject->SetActive(false);
}

void CutSceneCamera::Disabled() {
    _cameraObject->SetActive(false);
}

Routine CutSceneCamera::WaitAndDisable() {
    co_await Seconds(_startDisableDelay);
    _cameraObject->SetActive(true);
    co_await Seconds(_disableDelay);
    GiveViewBack();
}

void CutSceneCamera::GiveViewBack() {
    _cameraObject->SetActive(false);
    *CameraController::IsFreezed = false;
}

void CloudAreaCamera::EnableCamera(PlayerUnit&) {
    _enableRoutine.Cancel();
    _enableRoutine = Run(WaitAndEnable());
}

void CloudAreaCamera::DisableCamera(PlayerUnit&) {
    // Drops a showing still waiting for its delay, which would otherwise appear after the ship had
    // left.
    _enableRoutine.Cancel();
    GiveViewBack();
}

void CloudAreaCamera::DisableWithDelay() {
    if (_disableRoutine.IsRunning()) return;
    _enableRoutine.Cancel();
    _disableRoutine = Run(WaitAndDisable());
}

void CloudAreaCamera::Created() {
    CutSceneCamera::Created();
    if (_playerTrigger) {
        _playerTrigger->OnTriggerEnterEvent.Add(this, &CloudAreaCamera::EnableCamera);
        _playerTrigger->OnTriggerExitEvent.Add(this, &CloudAreaCamera::DisableCamera);
    }
    if (_cloudPack) _cloudPack->OnUnlocked.Add(this, &CloudAreaCamera::OnCloudUnlocked);
}

void CloudAreaCamera::OnCloudUnlocked(CloudPack& pack) {
    if (pack.TriggerCamera() && Object().IsActive()) DisableWithDelay();
}

Routine CloudAreaCamera::WaitAndEnable() {
    co_await Seconds(_enableDelay);
    _cameraObject->SetActive(true);
}

void TankerCamera::Init() {
    if (!_playerTrigger) return;
    // Removing first keeps a single subscription when Init is called twice before an entry.
    _playerTrigger->OnTriggerEnterEvent.Remove(this, &TankerCamera::EnableCamera);
    _playerTrigger->OnTriggerEnterEvent.Add(this, &TankerCamera::EnableCamera);
}

void TankerCamera::EnableCamera(PlayerUnit&) {
    // Later entries do nothing until Init subscribes again.
    if (_playerTrigger) _playerTrigger->OnTriggerEnterEvent.Remove(this, &TankerCamera::EnableCamera);
    _enableRoutine.Cancel();
    _enableRoutine = Run(WaitAndDisable());
}

}  // namespace game
