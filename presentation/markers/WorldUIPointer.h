#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Element.h"

namespace game {

class EnableObjectByScaleTween;
class WorldUIPointerTarget;

/// A screen element that follows an anchor in the world, and shows while that is wanted, in view and near the ship.
class WorldUIPointer : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Element> _rect;
    /// On a child, so that the marker goes on looking while it is hidden.
    engine::Ref<EnableObjectByScaleTween> _pointerEnabler;

    /// `target` is the anchor, or whatever a subclass finds the anchor by.
    virtual void SetupPointer(engine::Component& target, engine::Rect screenRect, engine::Camera& mainCamera,
                              engine::SceneObject& playerTransform, float drawDistance, float disableOffset);
    void AfterFrame() override;

protected:
    void EnablePointer();
    void DisablePointer();

    engine::Ref<WorldUIPointerTarget> _target;

private:
    /// Moves to the anchor. False when that is out of the marker area or too far from the ship.
    bool Follow();

    engine::Vec2 _pos{0};
    engine::Rect _screenRect;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::SceneObject> _playerTransform;
    float _drawDistance = 0;
    float _disableOffset = 0;
    float _distance = 0;
    bool _pointerSetupped = false;
};

}  // namespace game
