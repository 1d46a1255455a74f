/*
 * Waits for the ship to lie still, then brings in the near camera and announces the idle state.
 * Stopping starts the wait; moving cancels it, or restores the usual view if idling had begun.
 */
#include "ship/camera/IdleStateCameraHandler.h"

#include "presentation/camera/CameraController.h"
#include "ship/camera/PlayerCameraController.h"
#include "ship/movement/BaseMoveController.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void IdleStateCameraHandler::Created() {
    _unit->MoveController().OnStartMoving.Add(this, &IdleStateCameraHandler::OnMoving);
    _unit->MoveController().OnStoppedMoving.Add(this, &IdleStateCameraHandler::OnStopped);
}

void IdleStateCameraHandler::OnMoving() {
    _waitRoutine.Cancel();
    if (std::exchange(_isIdling, false)) _unit->CameraController().EnableWorldCamera();
}

void IdleStateCameraHandler::OnStopped() {
    // Drops a wait still running, so two stops in a row leave one routine, timed from the later
    // stop.
    OnMoving();
    _waitRoutine = Run(AwaitIdle());
}

Routine IdleStateCameraHandler::AwaitIdle() {
    co_await Seconds(_delayBeforeCameraEnablingSec);
    // Once the delay is over, any other camera view holds the idle state back until the near or
    // travel view returns.
    co_await Until([this] {
        const CameraType view = _unit->CameraController().Controller().CurrentCameraType();
        return view == CameraType::NearCamera || view == CameraType::TravelCamera;
    });
    _unit->CameraController().EnableNearCamera();
    _waitRoutine = {};
    _isIdling = true;
    onStartIdleState->Raise();
}

}  // namespace game
