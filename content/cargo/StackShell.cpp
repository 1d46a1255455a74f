/*
 * Hides the sides of stacked containers that nobody can see, and shows them again when the stack
 * changes. Events from the grid only mark the result as stale, or uncover at once where something
 * may have come into view; the covering itself is worked out after the frame. That is repeated
 * each frame until every held container has settled. Covered containers are remembered so that
 * they can be undone.
 */
#include "content/cargo/StackShell.h"

#include "engine/render/Aspect.h"
#include "engine/render/Renderer.h"

namespace content {

using namespace engine;
using game::Container;
using game::ContainersManager;

namespace {

constexpr Int3 ABOVE{0, 1, 0};

void SetCoveredSides(const Container& container, std::uint8_t sides) {
    for (const auto& renderer : container.Renderers()) renderer->coveredSides = sides;
}

}  // namespace

void StackShell::Started() {
    _grid = Object().Require<ContainersManager>();
    const auto change = [this] {
        // Whatever a container that left covered shows at once; covering again waits for the end of the frame.
        Uncover();
        _isStale = true;
    };
    // A new container cannot expose anything, so what is hidden may stay hidden until the end of
    // the frame.
    _grid->OnContainerPlaced.Add(this, [this] { _isStale = true; });
    _grid->OnContainerGetted.Add(this, change);
    _grid->OnSizeChanged.Add(this, change);
}

void StackShell::AfterFrame() {
    if (!_isStale) return;
    // Cover only adds to the list and skips containers with nothing to hide, so old masks must be
    // cleared first.
    Uncover();
    _isStale = !Cover();
}

void StackShell::Uncover() {
    for (const auto& container : _covered) {
        // The container may be gone since it was covered.
        if (container) SetCoveredSides(*container, 0);
    }
    _covered.clear();
}

bool StackShell::Cover() {
    const auto& slots = _grid->Placeholders();
    // Resizing keeps the clocks of seats already known, whereas the settled flags are rebuilt from
    // nothing.
    _seats.resize(slots.size());
    _settled.assign(ContainersManager::CELL_COUNT, false);
    bool isEverySeatSettled = true;
    for (std::size_t number = 0; number < slots.size(); ++number) {
        const game::ContainerPlaceholder& slot = *slots[number];
        const Container* held = slot.Object().IsActiveSelf() ? slot.CurrentContainer().Get() : nullptr;
        Seat& seat = _seats[number];
        // Another container restarts the clock: one first seen at 10.0 s covers others from 10.6
        // s. An empty seat does not hold up the result.
        if (held != seat.container) seat = {held, Time::Now()};
        // The grid holds only slots inside the largest grid.
        if (!held) continue;
        const bool isSettled = Time::Now() - seat.since >= SETTLING_SECONDS;
        _settled[ContainersManager::CellOf(slot.PlaceholderIndex)] = isSettled;
        isEverySeatSettled &= isSettled;
    }

    // A second pass, because a container's sides depend on neighbours that may come later in the
    // order.
    for (const auto& slot : slots) {
        if (!IsSettled(slot->PlaceholderIndex)) continue;
        const std::uint8_t sides = CoveredSides(slot->PlaceholderIndex);
        if (sides == 0) continue;
        SetCoveredSides(*slot->CurrentContainer(), sides);
        _covered.emplace_back(slot->CurrentContainer());
    }
    return isEverySeatSettled;
}

std::uint8_t StackShell::CoveredSides(Int3 index) const {
    if (!IsSettled(index + ABOVE)) return 0;
    std::uint8_t sides = Aspect::SidesOf(ABOVE);
    for (const Int3& across : {Int3(1, 0, 0), Int3(-1, 0, 0), Int3(0, 0, 1), Int3(0, 0, -1)}) {
        const Int3 neighbour = index + across;
        // Swapping X and Z gives the direction of the gap: for a neighbour at (1, 0, 0) it runs
        // along (0, 0, 1).
        const Int3 along(across.z, 0, across.x);
        const auto isFilled = [&](Int3 offset) { return IsSettled(index + offset) && IsSettled(neighbour + offset); };
        // Eight cells must be settled: this pair, the pair above and the pairs at both ends. In an
        // outermost row one end is outside the grid, so the side stays drawn.
        if (!isFilled({}) || !isFilled(ABOVE) || !isFilled(along) || !isFilled(-along)) continue;
        // A narrow grid puts its columns either side of the middle, so the way to a neighbour is taken from where
        // the slots stand. Containers are not turned in their slots.
        sides |= Aspect::SidesOf(_grid->PlaceholderAt(neighbour)->Object().LocalPosition() -
                                 _grid->PlaceholderAt(index)->Object().LocalPosition());
    }
    return sides;
}

bool StackShell::IsSettled(Int3 index) const {
    // Neighbours may have an index such as -1, so the bounds are checked before the lookup.
    return ContainersManager::IsInside(index, ContainersManager::MAX_SIZE) &&
           _settled[ContainersManager::CellOf(index)];
}

}  // namespace content
