#pragma once

#include <string>

#include "content/tables/Row.h"

namespace content {

/// Where a thing of a world part stands.
struct Site {
    /// Unique in the world: the name of its scene object, and its id in the save.
    std::string name;
    engine::Vec2 at{0};
    /// Degrees clockwise from north. On a coast, a thing's forward axis points out to sea.
    float heading = 0;
    /// The cloud that hides it, found from its position; empty under open sky.
    std::string cloud;

    /// From the thing's own (right, forward) to the map's (X, Z).
    engine::Vec2 ToMap(engine::Vec2 local) const {
        return at + engine::Flat(engine::Euler(0, heading, 0) * engine::AtHeight(local));
    }
};

}  // namespace content
