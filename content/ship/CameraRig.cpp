#include "content/ship/CameraRig.h"

#include "content/Layers.h"
#include "content/Palette.h"
#include "presentation/camera/CameraController.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

VirtualCamera& AddView(SceneObject& rig, std::string name, float size, float blendSeconds, float tilt = CAMERA_TILT) {
    SceneObject& object = rig.AddChild(std::move(name));
    object.Add<CameraAngleSettings>()._targetCameraAngle = {tilt, 0, 0};
    auto& view = object.Add<VirtualCamera>();
    view.lens.orthographicSize = size;
    view.blendIn = blendSeconds;
    return view;
}

CameraController& BuildRig(SceneObject& root) {
    root.SetLocalEulerAngles({CAMERA_TILT, 0, 0});
    auto& rig = root.Add<CameraController>();
    rig._changeAngleSpeed = 7;
    rig._camerasNearClip = -300;
    rig._mainCamera = root.AddChild("Main Camera").Add<Camera>();
    rig._mainCamera->background = palette::DEEP_SEA;
    rig._mainCamera->cullingMask = SEA_VIEW;
    // Ports, their zones and the map are laid out for a screen twice as tall as it is wide.
    rig._mainCamera->narrowestAspect = 0.5f;

    AddView(root, "NearCamera", 420, 1.2f);
    AddView(root, "TravelCamera", 640, 1.4f);
    // The ship stands in the upper half, clear of the upgrade screen.
    VirtualCamera& upgrade = AddView(root, "UpgradeCamera", 280, 0.6f);
    upgrade.followOffset = {0, 0, -90};
    VirtualCamera& map = AddView(root, "GlobalMapCamera", 2000, 0.6f, 90);
    upgrade.blendOut = map.blendOut = 0.6f;
    return rig;
}

}  // namespace

Template<CameraController> CameraRig() {
    return {"CameraRig", BuildRig};
}

}  // namespace content
