#pragma once

#include <string>

#include "content/tables/PartReader.h"
#include "engine/render/Polygon.h"

namespace content {

/// A bank of cloud over one stretch of sea.
struct CloudRow {
    std::string name;
    int id = 0;
    /// Anticlockwise, in map coordinates.
    engine::polygon::Outline outline;
    /// The cloud that has to be open before this one can be paid; empty for none.
    std::string after;
    /// The middle of the pay zone, in the water in front of it.
    engine::Vec2 payAt{0};
    int coins = 0;
};

CloudRow ReadCloud(const Row& row, PartReader& part);

}  // namespace content
