/*
 * Leaves a ribbon behind a moving object. AfterFrame drops old points from the front of `_points`
 * and adds new ones at the back, and Draw turns them into quads that change width and colour with
 * age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void TrailRenderer::AfterFrame() {
    // Judges by the second oldest point, so the last stretch stays until its newer end has expired
    // too.
    while (!_points.empty() && Time::Now() - _points[std::min<std::size_t>(1, _points.size() - 1)].time > seconds)
        _points.pop_front();
    // While old points remain, hidden ones are still laid after emitting stops, so a restart does
    // not draw a ribbon across the gap.
    if (!isEmitting && _points.empty()) return;
    const Vec3 here = Object().Position();
    if (_points.empty() || glm::distance(_points.back().position, here) >= step)
        _points.push_back({here, Time::Now(), isEmitting});
}

void TrailRenderer::Disabled() {
    Renderer::Disabled();
    Clear();
}

Bounds TrailRenderer::WorldBounds() const {
    Vec3 min = Object().Position(), max = min;
    for (const Point& point : _points) {
        min = glm::min(min, point.position);
        max = glm::max(max, point.position);
    }
    const float reach = std::max(startWidth, endWidth);
    return Bounds::Between(min - reach, max + reach);
}

void TrailRenderer::Draw(DrawList& list) const {
    if (_points.empty()) return;
    std::vector<Point> path(_points.begin(), _points.end());
    // Joins the ribbon to the object between steps. A shorter stretch is left out, as its
    // direction would be unsteady.
    if (glm::distance(path.back().position, Object().Position()) > step / 8)
        path.push_back({Object().Position(), path.back().time, isEmitting});

    const Vec3 facing = isLevel ? UP : list.sight;
    const auto across = [&](std::size_t i) {
        const float age = float(Time::Now() - path[i].time) / seconds;
        // Taken between both neighbours, so adjoining stretches share one edge at a bend.
        const Vec3 along = path[std::min(i + 1, path.size() - 1)].position - path[i == 0 ? 0 : i - 1].position;
        // Limits the width near the object: with a start width of 0.2 and a flare of 0.5, a point
        // 2 units away is at most 1.2 wide.
        const float widest = startWidth + flare * glm::distance(path[i].position, Object().Position());
        const float width = std::min(Lerp(startWidth, endWidth, age), widest);
        const Vec3 side = Normalized(glm::cross(facing, along)) * width / 2.f;
        Color color = Lerp(startColor, endColor, age);
        // The oldest point is transparent, so the tail fades out instead of ending in a hard edge.
        if (!path[i].isShown || i == 0) color.a = 0;
        return std::array<FlatVertex, 3>{
            {{.position = path[i].position - side, .color = Pack(color)},
             {.position = path[i].position, .color = Pack(WithAlpha(color, color.a * middleOpacity))},
             {.position = path[i].position + side, .color = Pack(color)}}};
    };
    // Two quads a stretch give the middle line its own opacity. A single point draws nothing.
    auto behind = across(0);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto ahead = across(i);
        list.AddQuad({behind[0], ahead[0], ahead[1], behind[1]});
        list.AddQuad({behind[1], ahead[1], ahead[2], behind[2]});
        behind = ahead;
    }
}

}  // namespace engine
