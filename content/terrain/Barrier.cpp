#include "content/Layers.h"
#include "content/terrain/Terrain.h"
#include "engine/physics/Collider.h"

namespace content {

using namespace engine;

namespace {

/// A ship turns without looking, so a barrier is deeper than the longest ship's nose can swing into it.
constexpr float DEPTH = 240;
constexpr float HEIGHT = 200;

/// How far one can go inwards from a point of the edge before coming out again.
float RoomInside(std::span<const Vec2> outline, Vec2 from, Vec2 inwards) {
    const Vec2 sideways(inwards.y, -inwards.x);
    float room = DEPTH;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i] - from, b = outline[(i + 1) % outline.size()] - from;
        const float sideA = glm::dot(a, sideways), sideB = glm::dot(b, sideways);
        if (sideA * sideB > 0 || sideA == sideB) continue;
        const float distance = glm::dot(Lerp(a, b, sideA / (sideA - sideB)), inwards);
        if (distance > 1) room = std::min(room, distance);
    }
    return room;
}

}  // namespace

SceneObject& AddBarrier(SceneObject& parent, std::span<const Vec2> outline) {
    SceneObject& barrier = parent.AddChild("Barrier").SetLayer(OBSTACLE_LAYER);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
        const Vec2 inwards = Normalized(Vec2(a.y - b.y, b.x - a.x));
        const float depth =
            std::min(RoomInside(outline, Lerp(a, b, 0.2f), inwards), RoomInside(outline, Lerp(a, b, 0.8f), inwards));
        SceneObject& wall = barrier.AddChild("Wall");
        wall.SetPosition(AtHeight((a + b + inwards * depth) / 2.f)).SetRotation(LookRotation(AtHeight(inwards)));
        wall.Add<BoxCollider>().SetSize({glm::distance(a, b), HEIGHT, depth});
    }
    return barrier;
}

}  // namespace content
