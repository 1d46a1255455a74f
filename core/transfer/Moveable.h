#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class IMoveableObjectHolder;

/// Anything that an ObjectsMover can fly.
class IMoveableObject {
public:
    virtual ~IMoveableObject() = default;

    virtual void OnStartMoving() = 0;
    /// Called before the target holder receives it.
    virtual void OnTargetArrived() = 0;
    virtual engine::SceneObject& GetTransform() = 0;
    /// The target would not take it, or is gone.
    virtual void OnRefused(engine::Ref<IMoveableObjectHolder> /*target*/) {}
};

/// Where a flight starts or ends.
class IMoveableObjectHolder {
public:
    virtual ~IMoveableObjectHolder() = default;

    /// Gives up its object for a flight; null when it has none.
    virtual IMoveableObject* GetObject() = 0;
    /// Receives a landed object, which reads empty if it was destroyed on the way.
    virtual bool PlaceObject(engine::Ref<IMoveableObject> moveableObject) = 0;
    virtual bool CanPlaceObject() const = 0;
    /// Reserves it for an object that is on its way.
    virtual void FreezeHolder() = 0;
    virtual engine::SceneObject& GetTransform() = 0;
};

/// Lets any scene object fly.
class MoveableObject : public engine::Component, public IMoveableObject {
public:
    engine::Event<> onStartMoving;
    engine::Event<> onEndMoving;

    void OnStartMoving() override { onStartMoving.Raise(); }
    void OnTargetArrived() override { onEndMoving.Raise(); }
    engine::SceneObject& GetTransform() override { return Object(); }
};

/// Lets any scene object be the start or the end of a flight.
class MoveableObjectHolder : public engine::Component, public IMoveableObjectHolder {
public:
    engine::Event<> onPlaceObject;

    IMoveableObject* GetObject() override { return Object().Get<IMoveableObject>(); }
    bool PlaceObject(engine::Ref<IMoveableObject>) override {
        onPlaceObject.Raise();
        return true;
    }
    bool CanPlaceObject() const override { return true; }
    void FreezeHolder() override {}
    engine::SceneObject& GetTransform() override { return Object(); }
};

}  // namespace game
