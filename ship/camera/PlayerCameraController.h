#pragma once

#include "engine/scene/Component.h"

namespace game {

class CameraController;

/// The ship's choice between the near view and the travel view.
class PlayerCameraController : public engine::Component {
public:
    // Designer data
    engine::Ref<CameraController> _cameraController;

    /// Written by the near-camera zones.
    bool IsInNearCameraZone = false;

    CameraController& Controller() const { return *_cameraController; }

    void EnableNearCamera();
    /// Does nothing inside a near-camera zone.
    void EnableTravelCamera();
    /// Whichever of the two suits the place.
    void EnableWorldCamera();
    void SetCanNearCamera(bool canNearCamera) { _isCanNearCamera = canNearCamera; }

private:
    void Started() override { EnableTravelCamera(); }

    bool _isCanNearCamera = true;
};

}  // namespace game
