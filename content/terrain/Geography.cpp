/*
 * Reads the map's bounds, lands and dark sea, and measures how far a point is from land.
 */
#include "content/terrain/Geography.h"

#include <limits>

namespace content {

using namespace engine;

namespace {

constexpr int ROUNDING_PASSES = 2;

LandRow ReadLand(const Row& row) {
    // The words must stand in the order of LandRow::Kind; without a kind, land is green.
    return {row.Get<std::string>("name"),
            row.Has("kind") ? row.Choice<LandRow::Kind>("kind", {"green", "ice", "reef"}) : LandRow::Kind::Green,
            polygon::Rounded(ReadOutline(row), ROUNDING_PASSES)};
}

}  // namespace

// With no lands at all it gives the largest float.
float Geography::DistanceToLand(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const LandRow& land : lands) nearest = std::min(nearest, polygon::SignedDistance(land.coast, point));
    return nearest;
}

Geography ReadGeography(const Row& map) {
    return {Rect::Between(map.Get<Vec2>("from"), map.Get<Vec2>("to")), map.ReadEach("land", ReadLand),
            ReadOutline(map.Table("dark_sea"))};
}

polygon::Outline ReadOutline(const Row& row) {
    const auto points = row.Get<std::vector<Vec2>>("outline");
    // Points on one line have no inside, hence no direction to run in.
    if (polygon::SignedArea(points) == 0) row.Fail("outline", "encloses nothing");
    return polygon::Anticlockwise(points);
}

}  // namespace content
