#pragma once

#include "engine/scene/Component.h"

namespace game {

class TweenBase;

/// One module of the hull: the stern, a middle segment or the bow.
class ShipPart : public engine::Component {
public:
    // Designer data
    /// Along the ship.
    float _partSize = 2;
    engine::Ref<engine::SceneObject> _forwardConnectionPoint;
    engine::Ref<engine::SceneObject> _backwardConnectionPoint;
    /// On the visible model: a MovePositionTween for a middle segment, a MovePositionBackZTween for the bow.
    engine::Ref<TweenBase> _model;
    /// They close the module's open ends when the hull breaks.
    engine::Ref<engine::SceneObject> _frontPlug;
    engine::Ref<engine::SceneObject> _backPlug;
    /// The crane.
    engine::Ref<engine::SceneObject> _extraObject;

    float PartSize() const { return _partSize; }
    engine::SceneObject& ForwardConnectionPoint() const { return *_forwardConnectionPoint; }
    engine::SceneObject& BackwardConnectionPoint() const { return *_backwardConnectionPoint; }
    TweenBase& Model() const { return *_model; }
    engine::Ref<engine::SceneObject> FrontPlug() const { return _frontPlug; }
    engine::Ref<engine::SceneObject> BackPlug() const { return _backPlug; }
    engine::Ref<engine::SceneObject> Extras() const { return _extraObject; }
};

/// The stern or the bow.
class ShipBase : public engine::Component {
public:
    // Designer data
    engine::Ref<game::ShipPart> _shipPart;

    game::ShipPart& ShipPart() const { return *_shipPart; }
};

}  // namespace game
