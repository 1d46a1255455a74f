/*
 * Measures, tests, reshapes and triangulates closed outlines, whose last point joins the first
 * through After. The sign of Cross carries the orientation: SignedArea sums it, Anticlockwise
 * reverses by it, and Offset and Triangulate count on an anticlockwise outline. The functions
 * share no state and leave their input as it was.
 */
#include "engine/render/Polygon.h"

#include <limits>
#include <numeric>

namespace engine::polygon {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 After(std::span<const Vec2> outline, std::size_t index) {
    return outline[(index + 1) % outline.size()];
}

// An ear is a corner that does not turn inwards and has no other remaining point in or on its
// triangle. Points are compared by position, so a duplicate of a corner does not block it.
bool IsEar(std::span<const Vec2> outline, const std::vector<int>& left, std::array<int, 3> corners) {
    const auto at = [&](int index) { return outline[std::size_t(index)]; };
    const Vec2 a = at(corners[0]), b = at(corners[1]), c = at(corners[2]);
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(left, [&](int other) {
        const Vec2 p = at(other);
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

// Measuring from the first point keeps the products small for an outline far from the origin,
// where floats would lose precision. A 2 by 2 square sums to 8 and gives 4; an empty outline gives
// 0.
float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twice += Cross(outline[i] - outline[0], After(outline, i) - outline[0]);
    return twice / 2;
}

Outline Anticlockwise(std::span<const Vec2> outline) {
    return SignedArea(outline) < 0 ? Outline(outline.rbegin(), outline.rend())
                                   : Outline(outline.begin(), outline.end());
}

bool Contains(std::span<const Vec2> outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 &a = outline[i], &b = After(outline, i);
        // Counts the edges to the right of the point; an odd number means inside. Comparing with >
        // on both ends counts a corner at the point's height once where the outline passes through
        // it, and skips level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            isInside = !isInside;
    }
    return isInside;
}

Vec2 ClosestOnSegment(Vec2 a, Vec2 b, Vec2 point) {
    return Lerp(a, b, glm::dot(point - a, b - a) / glm::dot(b - a, b - a));
}

float SignedDistance(std::span<const Vec2> outline, Vec2 point) {
    float squared = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 gap = point - ClosestOnSegment(outline[i], After(outline, i), point);
        squared = std::min(squared, glm::dot(gap, gap));
    }
    return std::sqrt(squared) * (Contains(outline, point) ? -1.f : 1.f);
}

Rect BoundingRect(std::span<const Vec2> outline) {
    if (outline.empty()) return {};
    Vec2 min = outline[0], max = min;
    for (const Vec2& point : outline) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

Outline Rounded(std::span<const Vec2> outline, int passes) {
    if (passes <= 0) return {outline.begin(), outline.end()};
    Outline cut;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // An edge from (0, 0) to (4, 0) leaves (1, 0) and (3, 0), so a pass doubles the number of
        // points.
        cut.push_back(Lerp(outline[i], After(outline, i), 0.25f));
        cut.push_back(Lerp(outline[i], After(outline, i), 0.75f));
    }
    return Rounded(cut, passes - 1);
}

Outline Offset(std::span<const Vec2> outline, float distance) {
    const auto outward = [](Vec2 along) { return Normalized(Vec2(along.y, -along.x)); };
    Outline moved;
    // Dividing by 1 plus the dot product keeps both edges at `distance`: on a straight run the sum
    // of two equal normals is halved, and at a right angle the point moves by the full sum, 1.41
    // times as far.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = outward(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 after = outward(After(outline, i) - outline[i]);
        // The floor keeps a sharp corner from shooting out.
        moved.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), 0.5f));
    }
    return moved;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // `misses` counts the corners refused since the last cut. Once it exceeds the number left, a
    // full round has found no ear and the current corner is cut anyway. A cut removes one point,
    // so n points give n - 2 triangles, and fewer than three give none.
    for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        at %= left.size();
        const std::array corners{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        // An outline that crosses itself may have no ear; cutting anywhere still ends.
        if (!IsEar(outline, left, corners) && ++misses <= left.size()) continue;
        triangles.push_back(corners);
        left.erase(left.begin() + std::ptrdiff_t(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace engine::polygon
