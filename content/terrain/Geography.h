#pragma once

#include <string>
#include <vector>

#include "content/tables/Row.h"
#include "engine/render/Polygon.h"

namespace content {

/// Of the grass. The sea is at 0.
inline constexpr float LAND_HEIGHT = 10;
/// From the waterline to the foot of the grass.
inline constexpr float BEACH_WIDTH = 34;

struct LandRow {
    enum class Kind { Green, Ice, Reef };

    std::string name;
    Kind kind = Kind::Green;
    /// The waterline: the table's outline with its corners rounded.
    engine::polygon::Outline coast;
};

/// The sea and the land of the whole map.
struct Geography {
    struct Clearing {
        engine::Vec2 center;
        float radius;
    };

    engine::Rect bounds;
    std::vector<LandRow> lands;
    /// The dark water. Its edge is hidden under land.
    engine::polygon::Outline darkSea;
    /// Ground that buildings have taken.
    std::vector<Clearing> clearings;

    /// To the nearest coast; negative on land.
    float DistanceToLand(engine::Vec2 point) const;
};

Geography ReadGeography(const Row& map);
/// Reads `outline`, and makes it run anticlockwise.
engine::polygon::Outline ReadOutline(const Row& row);

}  // namespace content
