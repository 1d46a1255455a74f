/*
 * Answers the events of a container's journey and brings it back to the pool. Remove() shrinks a
 * visible container through Despawn() and sends a hidden one back at once; Disabled() covers one
 * that is hidden halfway through shrinking. These paths meet in ReturnToPool(), which undoes the
 * shrinking before ContainersBuffer takes the container.
 */
#include "core/cargo/Container.h"

#include "core/cargo/ContainersBuffer.h"
#include "core/cargo/ContainersManager.h"
#include "engine/render/Renderer.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void Container::Created() {
    _renderers = Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
}

void Container::OnStartMoving() {
    PlayAnimation();
    OnStartMovingEvent.Raise();
}

// A holder that is no slot, a slot without a grid and a full grid each leave `another` null, which
// ends in Remove().
void Container::OnRefused(Ref<IMoveableObjectHolder> target) {
    const auto* slot = dynamic_cast<ContainerPlaceholder*>(target.Get());
    ContainersManager* grid = slot ? slot->Grid() : nullptr;
    ContainerPlaceholder* another = grid && grid->HasEmptyPlaces() ? grid->GetEmptyPlace() : nullptr;
    if (!another || !another->PlaceObject(this)) Remove();
}

void Container::PlayAnimation() {
    _pushScaleTween->Execute(true);
}

void Container::Remove() {
    // A container that is shrinking is already leaving, and one inactive in itself is how the pool
    // keeps it; going on would pool it twice.
    if (_despawnRoutine || !Object().IsActiveSelf()) return;

    _pushScaleTween->Stop();
    if (Object().IsActive()) {
        _despawnRoutine = Run(Despawn());
    } else {
        // Its zone is hidden. Left there, it would show again in a slot that counts as empty.
        ReturnToPool();
    }
}

void Container::Disabled() {
    if (_despawnRoutine) ReturnToPool();
}

Routine Container::Despawn() {
    _changeScaleOnDisableTween->Execute(true);
    co_await Until([this] { return _changeScaleOnDisableTween->IsCompleted(); });
    ReturnToPool();
}

void Container::ReturnToPool() {
    _changeScaleOnDisableTween->Stop();
    _changeScaleOnDisableTween->Object().SetLocalScale(Vec3(1));
    // AddContainer() deactivates the object, which may call Disabled(). The routine has to be
    // cancelled by then, or Disabled() would return the container again.
    _despawnRoutine.Cancel();
    ContainersBuffer::AddContainer(*this);
}

}  // namespace game
