#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Singleton.h"

namespace game {

/// Also the order of the rig's children.
enum class CameraType { NearCamera, TravelCamera, UpgradeCamera, GlobalMapCamera };

/// The angle that the rig turns to for the virtual camera on the same object.
class CameraAngleSettings : public engine::Component {
public:
    // Designer data
    engine::Vec3 _targetCameraAngle{0};

    engine::Vec3 TargetAngle() const { return _targetCameraAngle; }
};

/// The camera rig. It holds one virtual camera and one angle for each kind of view, and shows one at a time.
class CameraController : public engine::Component {
public:
    static inline engine::Singleton<CameraController> Instance;
    /// Holds the rig at its angle.
    static inline engine::RunLocal<bool> IsFreezed;

    // Designer data
    engine::Ref<engine::Camera> _mainCamera;
    /// The share of the remaining turn covered in a second.
    float _changeAngleSpeed = 0;
    float _camerasNearClip = 0;

    CameraType CurrentCameraType() const { return _currentType; }
    /// Empty before the first switch.
    engine::Ref<engine::VirtualCamera> CurrentCamera() const { return _currentCamera; }
    engine::VirtualCamera& CameraOf(CameraType type) const { return *_cameras.at(std::size_t(type)); }
    engine::Camera& Camera() const { return *_mainCamera; }
    float CurrentFovTarget() const { return _mainCamera->lens.orthographicSize; }

    /// While the global map is open, a request for any other view is dropped.
    void EnableCamera(CameraType ctype);
    void EnablePreviousCamera() { EnableCamera(_lastCameraType); }

private:
    void Created() override;
    void AfterFrame() override;
    void AimRig();

    CameraType _currentType = CameraType::NearCamera;
    CameraType _lastCameraType = CameraType::NearCamera;
    engine::Ref<engine::VirtualCamera> _currentCamera;
    std::vector<engine::Ref<engine::VirtualCamera>> _cameras;
    std::vector<engine::Ref<CameraAngleSettings>> _angleSettings;
    engine::Quat _targetAngle = engine::NO_ROTATION;
    bool _changeAngle = false;
};

}  // namespace game
