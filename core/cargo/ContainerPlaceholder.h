#pragma once

#include "core/cargo/Container.h"

namespace game {

class ContainersManager;

/// One slot of a container grid: empty, reserved for a container on its way, or occupied.
class ContainerPlaceholder : public engine::Component, public IMoveableObjectHolder {
public:
    // Designer data
    /// A sink sends whatever lands in it back to the pool.
    bool _isInfinite = false;
    /// Column, layer and row.
    engine::Int3 PlaceholderIndex{0};

    engine::Event<ContainerTypes, engine::Int3> OnContainerPlaced;
    engine::Event<ContainerTypes, engine::Int3> OnContainerRemoved;
    engine::Event<Container&> OnPlacedContainer;
    engine::Event<Container&> OnRemovedContainer;

    bool IsInitialized() const { return _isInitialized; }
    /// Reserved for a container that is flying here.
    bool IsInAction() const { return _isInAction; }
    bool IsEmpty() const { return !_currentContainer; }
    /// The one that is here, or else the one on its way here; null when there is neither.
    const Container* ContainerAsLanded() const;
    bool HasContainer() const { return !IsEmpty(); }
    engine::Ref<Container> CurrentContainer() const { return _currentContainer; }
    bool IsInfinite() const { return _isInfinite; }
    void SetIsInfinite(bool isInfinite) { _isInfinite = isInfinite; }
    /// Null for a slot that stands alone.
    ContainersManager* Grid() const;

    Container* GetObject() override;
    /// A reservation refuses nobody: whoever lands first has the slot.
    bool PlaceObject(engine::Ref<IMoveableObject> moveableObject) override;
    bool CanPlaceObject() const override { return IsEmpty() && !_isInAction; }
    void FreezeHolder() override;
    engine::SceneObject& GetTransform() override { return Object(); }

    /// Forgets the container and the reservation, without events.
    void Clear();
    /// Takes over the container of another slot, without events.
    void GetFrom(const ContainerPlaceholder& other) { Seat(*other._currentContainer); }

private:
    void Created() override;
    void Seat(Container& container);

    engine::Ref<Container> _currentContainer;
    bool _isInAction = false;
    bool _isInitialized = false;
};

/// A slot's index with a time spent there.
struct PlaceholderData {
    explicit PlaceholderData(engine::Int3 id) : ID(id) {}

    engine::Int3 ID;
    float TimeSpent = 0;
};

}  // namespace game
