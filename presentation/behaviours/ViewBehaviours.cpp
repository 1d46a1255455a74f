#include "presentation/behaviours/ViewBehaviours.h"

#include "engine/render/Camera.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void AlwaysLookAtCamera::AfterFrame() {
    // The camera's scene may finish loading after this one has started.
    if (!_cameraTransform && Camera::Main()) _cameraTransform = Camera::Main()->Object();
    if (_cameraTransform) Object().SetRotation(_cameraTransform->Rotation());
}

void AppearableObject::Created() {
    _scaleTWeen = Object().Get<ChangeScaleTween>();
}

void AppearableObject::BecameVisible() {
    _scaleTWeen->Execute(true);
}

void AppearableObject::BecameInvisible() {
    _scaleTWeen->Execute(false);
}

}  // namespace game
