/*
 * Draws a smooth curve through the nodes, one cubic for each leg between neighbours. Walk measures
 * distance by adding up 16 straight chords a leg, from the start on each call, so lengths are
 * approximate.
 */
#include "engine/animation/Spline.h"

#include <limits>

namespace engine {

Spline::Sample Spline::At(float parameter) const {
    if (nodes.size() < 2) return {nodes.empty() ? Vec3(0) : nodes.front()};
    const int last = int(nodes.size()) - 1;
    // The last node belongs to the leg before it: with four nodes, parameter 3 gives leg 2 and t
    // 1.
    const int leg = std::clamp(int(parameter), 0, last - 1);
    const float t = Clamp01(parameter - float(leg));
    const auto node = [&](int offset) { return nodes[std::size_t(std::clamp(leg + offset, 0, last))]; };

    // An end node stands in for its missing neighbour, so the difference there spans one leg and
    // is not halved.
    const Vec3 leaving = (node(1) - node(-1)) / (leg == 0 ? 1.f : 2.f);
    const Vec3 arriving = (node(2) - node(0)) / (leg == last - 1 ? 1.f : 2.f);
    const Vec3 square = 3.f * (node(1) - node(0)) - 2.f * leaving - arriving;
    const Vec3 cube = 2.f * (node(0) - node(1)) + leaving + arriving;
    return {node(0) + t * (leaving + t * (square + t * cube)), Normalized(leaving + t * (2.f * square + 3 * t * cube))};
}

Spline::Sample Spline::AtDistance(float distance) const {
    return At(Walk(std::max(distance, 0.f)).x);
}

float Spline::Length() const {
    return Walk(std::numeric_limits<float>::max()).y;
}

Vec2 Spline::Walk(float distance) const {
    constexpr int STEPS_PER_LEG = 16;
    const int steps = (int(nodes.size()) - 1) * STEPS_PER_LEG;
    float walked = 0;
    Vec3 from = At(0).location;
    for (int step = 0; step < steps; ++step) {
        const Vec3 to = At(float(step + 1) / STEPS_PER_LEG).location;
        const float stride = glm::distance(std::exchange(from, to), to);
        // Goes part of the way along the chord: at step 8, with 4 walked, a stride of 2 and a
        // distance of 5, the parameter is 8.5 / 16.
        if (walked + stride > distance) return {(float(step) + (distance - walked) / stride) / STEPS_PER_LEG, distance};
        walked += stride;
    }
    return {float(steps) / STEPS_PER_LEG, walked};
}

}  // namespace engine
