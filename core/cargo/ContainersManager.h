#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/cargo/ContainerPlaceholder.h"

namespace game {

/// The slot with that number in a grid of that size: along each row, then row by row, then layer by layer from the
/// bottom. A grid is filled and saved in this order.
inline engine::Int3 NthSlotIndex(int number, engine::Int3 size) {
    return {number % size.x, number / (size.x * size.z), number / size.x % size.z};
}

/// A grid of slots in columns (x), layers (y) and rows (z), of which an active size is switched on: a hold, a port's
/// storage, a converter's zone. A sink slot counts as empty whatever lands in it, so a grid with one never fills.
class ContainersManager : public engine::Component {
public:
    static constexpr int C_MAXSIZE_X = 3, C_MAXSIZE_Y = 10, C_MAXSIZE_Z = 20;
    static constexpr engine::Int3 MAX_SIZE{C_MAXSIZE_X, C_MAXSIZE_Y, C_MAXSIZE_Z};
    /// The cells of the largest grid, one for each index.
    static constexpr std::size_t CELL_COUNT = std::size_t(C_MAXSIZE_X) * C_MAXSIZE_Y * C_MAXSIZE_Z;

    static bool IsInside(engine::Int3 index, engine::Int3 size) {
        return glm::all(glm::greaterThanEqual(index, engine::Int3(0))) && glm::all(glm::lessThan(index, size));
    }
    /// The cell of an index inside the largest grid.
    static std::size_t CellOf(engine::Int3 index) {
        return (std::size_t(index.x) * MAX_SIZE.y + std::size_t(index.y)) * MAX_SIZE.z + std::size_t(index.z);
    }

    // Designer data
    engine::Int3 _size{2, 1, 4};
    engine::Ref<engine::SceneObject> _parentOfPlaceholders;
    engine::Vec3 _containerSpacing{0};
    bool _needOffset = false;

    /// Set by the grid's owner once it has given the grid its size.
    bool IsInitialized = false;
    /// Trade waits while the ship's hold is locked.
    bool Locked = false;

    engine::Event<> OnContainerPlaced;
    engine::Event<> OnContainerGetted;
    engine::Event<ContainerTypes> OnContainerCountChanged;
    engine::Event<> OnHasNoPlaces;
    engine::Event<> OnSizeChanged;

    bool SetuppedPlaceholders() const { return _isSetUp; }
    engine::Int3 Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    int Length() const { return _size.z; }
    int PlacesCount() const { return _size.x * _size.y * _size.z; }
    int EmptyPlacesCount() const { return _emptyCount; }
    int ContainersTotalCount() const { return _containersTotalCount; }
    int Count(ContainerTypes type) const { return _containerCounts.at(std::size_t(type)); }
    bool HasEmptyPlaces() const { return _emptyCount > 0; }
    bool HasContainers() const { return _containersTotalCount > 0; }
    bool HasContainersOfType(ContainerTypes type) const { return Count(type) > 0; }
    /// Whether there is a container of any type at all.
    bool HasAllTypesContainers() const { return HasContainers(); }

    /// Every slot, active or not, ordered by column, then layer, then row.
    const std::vector<engine::Ref<ContainerPlaceholder>>& Placeholders() const { return _slotsInOrder; }
    const std::vector<engine::Ref<ContainerPlaceholder>>& ContainerPlaceholders() const { return _slotsInOrder; }
    /// Null where the grid has no slot.
    ContainerPlaceholder* PlaceholderAt(engine::Int3 index) const;

    /// Collects the slots, switches on those of the active size and counts them.
    virtual void GetPlaceholders();
    /// The first slot from the bottom that is neither occupied nor reserved, or null. A full grid raises OnHasNoPlaces.
    virtual ContainerPlaceholder* GetEmptyPlace();
    /// The first such slot from the top, or null.
    virtual ContainerPlaceholder* GetPlaceWithContainerOfType(ContainerTypes type);
    virtual Container* GetContainerAndRemoveItFromPlace(ContainerTypes type);
    virtual Container* GetContainerOfType(ContainerTypes type);

    void ChangeSize(engine::Int3 size);
    void ChangeWidth(int width) { Resize({width, _size.y, _size.z}); }
    void ChangeHeight(int height) { Resize({_size.x, height, _size.z}); }
    void ChangeLength(int length) { Resize({_size.x, _size.y, length}); }
    /// Moves the slots sideways and lengthways, if this grid follows an offset; their height is kept.
    void UpdatePositionOffset(float x, float y, float z);
    void ThrowNoPlacesEvent() { OnHasNoPlaces.Raise(); }

    /// Where a slot is laid out, relative to the parent of the slots.
    engine::Vec3 CalculatePosiion(int x, int y, int z) const;

private:
    void Started() override;
    void Resize(engine::Int3 size);
    /// Adds a slot to the counters, or with a `sign` of -1 takes it out.
    void Tally(const ContainerPlaceholder& slot, int sign);
    void CountContainer(ContainerTypes type, int change);
    void OnPlacedInSlot(ContainerTypes type, engine::Int3 index);
    void OnRemovedFromSlot(ContainerTypes type, engine::Int3 index);
    void SettleColumn(engine::Int3 gap) const;

    int _emptyCount = 0;
    int _containersTotalCount = 0;
    std::array<int, CONTAINER_TYPE_COUNT> _containerCounts{};
    /// The table of the maximum size; empty until the slots are collected.
    std::vector<engine::Ref<ContainerPlaceholder>> _placeholders;
    std::vector<engine::Ref<ContainerPlaceholder>> _slotsInOrder;
    bool _isSetUp = false;
};

}  // namespace game
