#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"

namespace pilot {

/// The sea as a grid, drawn from the colliders of coasts and clouds. It finds ways round them and through portals.
class Chart {
public:
    /// The next point to steer for.
    struct Mark {
        engine::Vec2 position{0};
        /// The goal itself, or a portal on the way to it.
        bool isStop = false;
    };

    /// Redraws the chart if a cloud, a gate or a portal has opened since.
    void Update();

    /// The length of the way, a little more where it is narrow. Nothing when there is no way.
    std::optional<float> Distance(engine::Vec2 from, engine::Vec2 to);
    /// As far along the way as can be sailed in a straight line.
    std::optional<Mark> NextMark(engine::Vec2 from, engine::Vec2 to);
    bool IsWaterBetween(engine::Vec2 from, engine::Vec2 to) const;
    /// The direction in which there is most room.
    engine::Vec2 Seaward(engine::Vec2 from) const;

private:
    using Cell = int;
    /// For every cell, the cost of the way to one goal.
    using Field = std::vector<int>;

    struct Passage {
        engine::Shape entry;
        engine::Vec2 exit{0};
    };

    void Draw(const std::vector<engine::Shape>& obstacles);
    template <class Visitor>
    void VisitCellsNear(const engine::Shape& shape, float reach, Visitor visit);
    const Field& FieldTo(Cell goal);
    Field Flood(Cell goal) const;
    std::optional<Cell> Downhill(const Field& field, Cell cell) const;
    /// The greatest toll on a straight line.
    int TollAlong(engine::Vec2 from, engine::Vec2 to) const;

    Cell CellAt(engine::Vec2 point) const;
    engine::Vec2 MiddleOf(Cell cell) const;
    std::optional<Cell> WaterNear(engine::Vec2 point) const;

    std::vector<const engine::Component*> _drawnFrom;
    std::vector<Passage> _passages;
    engine::Vec2 _origin{0};
    engine::Int2 _size{0};
    /// How many times its length it costs to cross each cell.
    std::vector<std::uint8_t> _tolls;
    struct KeptField {
        Field costs;
        std::uint64_t lastUse = 0;
    };
    /// For the goals used last.
    std::unordered_map<Cell, KeptField> _fields;
    std::uint64_t _uses = 0;
};

}  // namespace pilot
