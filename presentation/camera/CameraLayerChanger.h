#pragma once

#include "engine/render/Camera.h"

namespace game {

/// Gives a camera another culling mask while it is enabled.
class CameraLayerChanger : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::Camera> cam;
    engine::LayerMask layerMask = engine::ALL_LAYERS;

private:
    void Enabled() override { prevLayerMask = std::exchange(cam->cullingMask, layerMask); }
    void Disabled() override { cam->cullingMask = prevLayerMask; }

    engine::LayerMask prevLayerMask = engine::ALL_LAYERS;
};

}  // namespace game
