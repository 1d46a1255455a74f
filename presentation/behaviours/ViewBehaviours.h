#pragma once

#include "engine/scene/Component.h"

namespace game {

class ChangeScaleTween;

/// Keeps its object square to the camera.
class AlwaysLookAtCamera : public engine::Component {
    void AfterFrame() override;

    engine::Ref<engine::SceneObject> _cameraTransform;
};

/// Plays the ChangeScaleTween on its object forward when its renderer comes into view, and backward when it leaves.
class AppearableObject : public engine::Component {
    void Created() override;
    void BecameVisible() override;
    void BecameInvisible() override;

    engine::Ref<ChangeScaleTween> _scaleTWeen;
};

}  // namespace game
