/*
 * Keeps track of the one container a slot can hold. FreezeHolder() reserves the slot for a flight,
 * PlaceObject() ends the reservation and seats the container, and GetObject() gives it up. Both
 * report to listeners after the state has changed.
 */
#include "core/cargo/ContainerPlaceholder.h"

#include "core/cargo/ContainersManager.h"
#include "core/transfer/ObjectsMover.h"

namespace game {

using namespace engine;

void ContainerPlaceholder::Created() {
    // A container already seated is kept; otherwise one placed below the slot in the scene is
    // adopted, without events.
    if (IsEmpty()) _currentContainer = Object().GetInChildren<Container>();
    _isInitialized = true;
}

const Container* ContainerPlaceholder::ContainerAsLanded() const {
    if (HasContainer()) return _currentContainer.Get();
    for (IMoveableObject* object : ObjectsMover::ObjectsFlyingTo(*this)) {
        if (const auto* container = dynamic_cast<const Container*>(object)) return container;
    }
    return nullptr;
}

ContainersManager* ContainerPlaceholder::Grid() const {
    return Object().GetInParents<ContainersManager>();
}

Container* ContainerPlaceholder::GetObject() {
    if (!Object().IsActiveSelf() || IsEmpty()) return nullptr;

    Container& container = *_currentContainer;
    // Cleared before the events, so a listener finds the slot free and may refill it at once.
    Clear();
    OnContainerRemoved.Raise(container.ContainerType(), PlaceholderIndex);
    OnRemovedContainer.Raise(container);
    return &container;
}

bool ContainerPlaceholder::PlaceObject(Ref<IMoveableObject> moveableObject) {
    if (!Object().IsActiveSelf()) return false;
    _isInAction = false;
    auto* container = dynamic_cast<Container*>(moveableObject.Get());
    if (HasContainer() || !container) return false;

    Seat(*container);
    OnContainerPlaced.Raise(container->ContainerType(), PlaceholderIndex);
    OnPlacedContainer.Raise(*container);
    // A sink reports arrival and departure within one call and is empty again when it returns.
    if (_isInfinite) {
        container->Remove();
        GetObject();
    }
    return true;
}

void ContainerPlaceholder::FreezeHolder() {
    // A sink takes no reservation, so several containers can fly to it at the same time.
    if (!_isInfinite) _isInAction = true;
}

void ContainerPlaceholder::Clear() {
    _currentContainer = {};
    _isInAction = false;
}

void ContainerPlaceholder::Seat(Container& container) {
    _currentContainer = container;
    _isInAction = false;
    container.Object().SetParent(&Object(), false);
    container.Object().SetLocalPosition(Vec3(0)).SetLocalRotation(NO_ROTATION);
    container.PlayAnimation();
}

}  // namespace game
