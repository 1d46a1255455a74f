/*
 * Decides after each frame whether a marker shows: its target must want it, lie within the draw
 * distance and project into the marker area. SetupPointer must come first, as AfterFrame does
 * nothing until then.
 */
#include "presentation/markers/WorldUIPointer.h"

#include "presentation/markers/WorldUIManager.h"
#include "presentation/markers/WorldUIPointerTarget.h"
#include "presentation/tweens/EnableObjectTweens.h"

namespace game {

using namespace engine;

void WorldUIPointer::SetupPointer(Component& target, Rect screenRect, Camera& mainCamera, SceneObject& playerTransform,
                                  float drawDistance, float disableOffset) {
    // Null when the component is not itself an anchor. The marker then stays hidden unless a
    // subclass sets the target.
    _target = dynamic_cast<WorldUIPointerTarget*>(&target);
    _screenRect = screenRect;
    _mainCamera = mainCamera;
    _playerTransform = playerTransform;
    _drawDistance = drawDistance;
    _disableOffset = disableOffset;
    _pointerSetupped = true;
}

void WorldUIPointer::AfterFrame() {
    if (!_pointerSetupped) return;
    // Follow runs only for a target that wants its marker, so an unwanted marker is not moved.
    _target && _target->IsVisible&& Follow() ? EnablePointer() : DisablePointer();
}

bool WorldUIPointer::Follow() {
    const Vec3 anchor = _target->Object().Position();
    _distance = glm::distance(_playerTransform->Position(), anchor);
    const bool isNear = _distance <= _drawDistance;
    // Most markers are far away and gone from the screen, and need not be placed.
    if (!isNear && !_pointerEnabler->Object().IsActiveSelf()) return false;

    _pos = _mainCamera->WorldToScreen(anchor);
    _rect->Object().SetPosition({_pos, 0});
    // A marker that has just gone out of range is still placed above, so it keeps to its anchor
    // while it is being hidden. The test uses the local position because ScreenRect is in the
    // space of the marker's parent.
    return isNear && WorldUIManager::ScreenRect().Contains(_rect->Object().LocalPosition());
}

void WorldUIPointer::EnablePointer() {
    _pointerEnabler->EnableObject();
}

void WorldUIPointer::DisablePointer() {
    _pointerEnabler->DisableObject();
}

}  // namespace game
