#pragma once

#include <string>
#include <vector>

#include "content/tables/PartReader.h"
#include "content/zones/Prices.h"
#include "engine/render/Polygon.h"

namespace content {

/// A bank of cloud over one stretch of sea.
struct CloudRow {
    std::string name;
    /// Keys its record in the save.
    int id = 0;
    /// Anticlockwise, in map coordinates.
    engine::polygon::Outline outline;
    /// The cloud that has to be open before this one can be paid; empty for none.
    std::string after;
    /// Clouds with the same name here open strictly in the order of the table.
    std::string pack;
    /// The middle of the pay zone, in the water in front of it.
    engine::Vec2 payAt{0};
    /// From `coins` or `crystals`, or from a `price` of several lines.
    PriceRow price;
};

CloudRow ReadCloud(const Row& row, PartReader& part);

}  // namespace content
