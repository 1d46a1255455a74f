#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

/// Closed outlines in a plane.
namespace engine::polygon {

using Outline = std::vector<Vec2>;

/// Positive when it runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);
Outline Anticlockwise(std::span<const Vec2> outline);
bool Contains(std::span<const Vec2> outline, Vec2 point);
Vec2 ClosestOnSegment(Vec2 a, Vec2 b, Vec2 point);
/// To the edge; negative inside.
float SignedDistance(std::span<const Vec2> outline, Vec2 point);
Rect BoundingRect(std::span<const Vec2> outline);
/// With every corner cut, once for each pass.
Outline Rounded(std::span<const Vec2> outline, int passes);
/// With every point moved outwards, or inwards for a negative distance. The outline must run anticlockwise.
Outline Offset(std::span<const Vec2> outline, float distance);
/// Anticlockwise triangles, as indices into an anticlockwise outline that does not cross itself.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline);

}  // namespace engine::polygon
