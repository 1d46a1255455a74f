#pragma once

#include <vector>

#include "core/cargo/ContainerTypes.h"
#include "core/transfer/Moveable.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class ChangeScaleTween;
class PushScaleTween;

/// One piece of cargo. It goes between slots and the pool, and is never destroyed.
class Container : public engine::Component, public IMoveableObject {
public:
    // Designer data
    engine::Ref<PushScaleTween> _pushScaleTween;
    engine::Ref<ChangeScaleTween> _changeScaleOnDisableTween;
    ContainerTypes _containerType = ContainerTypes::None;

    engine::Event<> OnStartMovingEvent;
    engine::Event<> OnTargetArrivedEvent;

    ContainerTypes ContainerType() const { return _containerType; }
    const std::vector<engine::Ref<engine::MeshRenderer>>& Renderers() const { return _renderers; }

    void OnStartMoving() override;
    void OnTargetArrived() override {
        PlayAnimation();
        OnTargetArrivedEvent.Raise();
    }
    engine::SceneObject& GetTransform() override { return Object(); }
    /// Takes another free slot of the same grid, and goes to the pool when there is none.
    void OnRefused(engine::Ref<IMoveableObjectHolder> target) override;

    void PlayAnimation();
    /// Shrinks away into the pool.
    void Remove();

private:
    void Created() override;
    void Disabled() override;
    engine::Routine Despawn();
    void ReturnToPool();

    engine::RoutineHandle _despawnRoutine;
    std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
};

}  // namespace game
