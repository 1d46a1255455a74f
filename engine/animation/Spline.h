#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A smooth path through nodes, in the local space of its object.
class Spline : public Component {
public:
    struct Sample {
        Vec3 location{0};
        Vec3 tangent = FORWARD;
        /// Looks along the path.
        Quat Rotation() const { return LookRotation(tangent); }
    };

    // Designer data
    /// At least two.
    std::vector<Vec3> nodes;

    /// The parameter runs from 0 at the first node to the number of nodes less one at the last.
    Sample At(float parameter) const;
    Sample AtDistance(float distance) const;
    float Length() const;

private:
    /// Walks the path until it has come that far or has ended; gives the parameter and the distance reached.
    Vec2 Walk(float distance) const;
};

}  // namespace engine
