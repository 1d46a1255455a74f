#pragma once

#include <cstdint>
#include <vector>

#include "core/cargo/ContainersManager.h"

namespace content {

/// Draws a grid's stack of containers as little more than its shell. A container's top is left out under another
/// container, and a side that faces a neighbour across the narrow gap between them is left out where the layer above
/// roofs that gap and the next row closes both its ends, since no camera sees so deep into it. A container that has
/// just landed, and may still be bouncing, covers nothing until it has sat still for a moment.
class StackShell : public engine::Component {
public:
    static constexpr float SETTLING_SECONDS = 0.6f;

private:
    struct Seat {
        const game::Container* container = nullptr;
        double since = 0;
    };

    void Started() override;
    void AfterFrame() override;

    /// Draws every container whole again.
    void Uncover();
    /// Whether every seat is settled.
    bool Cover();
    std::uint8_t CoveredSides(engine::Int3 index) const;
    bool IsSettled(engine::Int3 index) const;

    engine::Ref<game::ContainersManager> _grid;
    /// One for each of the grid's slots, in its order.
    std::vector<Seat> _seats;
    /// Whether each cell of the largest grid holds a settled container.
    std::vector<bool> _settled;
    std::vector<engine::Ref<game::Container>> _covered;
    bool _isStale = true;
};

}  // namespace content
