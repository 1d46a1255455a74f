/*
 * Builds meshes from simple shapes, with hard edges because each face gets its own vertices. Most
 * shapes are rings of points, joined by Loft and shut by Cap, and both pass their corners to Face,
 * which applies the pose, fixes the winding and works out the normal. Append alone keeps the
 * normals it is given. Rings run anticlockwise from x towards z, and the direction that faces
 * point depends on that order. Finish copies the result into an asset.
 */
#include "engine/render/MeshBuilder.h"

#include <array>

#include "engine/render/Polygon.h"

namespace engine {
namespace {

using Points = std::vector<Vec3>;
using Facet = std::array<Vec3, 3>;

// The half step turns flat sides to the axes: four sides put the first corner at 45 degrees. The
// radius reaches to the corners, not to the middles of the sides.
Points Circle(Vec3 center, float radius, int sides) {
    Points ring;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * PI * (float(side) + 0.5f) / float(sides);
        ring.push_back(center + radius * Vec3(std::cos(angle), 0, std::sin(angle)));
    }
    return ring;
}

/// With each corner rounded in `steps` straight cuts.
Points Rectangle(Vec3 center, Vec2 size, float radius = 0, int steps = 0) {
    // Gives 4 * (steps + 1) points. A size of 4 by 2 with radius 0.5 and one step starts with (2,
    // 0.5) and (1.5, 1). With radius 0 the points of a corner coincide, which lets a sharp ring
    // pair with a rounded one in Loft.
    constexpr std::array<Vec2, 4> CORNERS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    Points ring;
    for (std::size_t corner = 0; corner < CORNERS.size(); ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = PI / 2 * (float(corner) + float(step) / float(std::max(steps, 1)));
            ring.push_back(center + AtHeight(CORNERS[corner] * (size / 2.f - radius) +
                                             radius * Vec2(std::cos(angle), std::sin(angle))));
        }
    }
    return ring;
}

Points Lifted(std::span<const Vec2> outline, float y) {
    Points ring;
    for (const Vec2& point : outline) ring.push_back(AtHeight(point, y));
    return ring;
}

// Detail 0 is an icosahedron of 20 facets, and each further level cuts every facet in four and
// pushes the new corners out to the sphere: 80, then 320.
std::vector<Facet> UnitBall(int detail) {
    std::vector<Facet> facets;
    if (detail > 0) {
        for (const auto& [a, b, c] : UnitBall(detail - 1)) {
            const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
            facets.insert(facets.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
        }
        return facets;
    }
    // Ten points round the middle, 36 degrees apart, by turns above and below it. Steps past 9
    // come round to the first ones again.
    const auto belt = [](int step) {
        const float angle = PI * float(step) / 5;
        return Normalized(Vec3(std::cos(angle), step % 2 ? -0.5f : 0.5f, std::sin(angle)));
    };
    for (int i = 0; i < 10; i += 2) {
        facets.insert(facets.end(), {{belt(i), UP, belt(i + 2)},
                                     {belt(i), belt(i + 2), belt(i + 1)},
                                     {belt(i + 1), belt(i + 2), belt(i + 3)},
                                     {belt(i + 1), belt(i + 3), -UP}});
    }
    return facets;
}

}  // namespace

MeshBuilder MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
    // The copy adds to the same mesh; only its pose and closedness are its own. Beam and Prism
    // rely on this when they drop the view after use.
    MeshBuilder view = *this;
    view._pose = _pose * Pose(position, rotation, scale);
    // What is tipped over shows its underside.
    view._isClosed |= (rotation * UP).y < 0.85f;
    return view;
}

MeshBuilder MeshBuilder::Closed() {
    MeshBuilder view = *this;
    view._isClosed = true;
    return view;
}

std::uint32_t MeshBuilder::AddVertex(Vec3 worldPosition, Vec3 normal, Color color) {
    _mesh->vertices.push_back({worldPosition, normal, Pack(color)});
    return std::uint32_t(_mesh->vertices.size() - 1);
}

// Corners must go round a convex outline, since triangles fan out from the first one. Colours
// repeat when there are fewer than corners, so one colour can serve them all.
void MeshBuilder::Face(std::span<const Vec3> corners, std::span<const Color> colors) {
    const auto first = std::uint32_t(_mesh->vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        AddVertex(Vec3(_pose * Vec4(corners[i], 1)), UP, colors[i % colors.size()]);

    // A mirroring pose would turn the face inside out, so the last two corners of each triangle
    // are swapped.
    const bool isMirrored = glm::determinant(glm::mat3(_pose)) < 0;
    Vec3 normal(0);
    for (std::uint32_t next = first + 2; next < _mesh->vertices.size(); ++next) {
        const std::array fan{first, isMirrored ? next : next - 1, isMirrored ? next - 1 : next};
        const Vec3 a = _mesh->vertices[fan[0]].position;
        const Vec3 area = glm::cross(_mesh->vertices[fan[1]].position - a, _mesh->vertices[fan[2]].position - a);
        // Corners that coincide leave triangles without area, as at the tip of a cone. They are
        // skipped, and a face with nothing else takes its vertices back out below.
        if (glm::dot(area, area) < 1e-12f) continue;
        normal += area;
        _mesh->indices.insert(_mesh->indices.end(), fan.begin(), fan.end());
    }
    if (normal == Vec3(0)) return _mesh->vertices.resize(first);
    for (Vertex& vertex : std::span(_mesh->vertices).subspan(first)) vertex.normal = glm::normalize(normal);
}

void MeshBuilder::Cap(std::span<const Vec3> ring, Color color, bool facesUp) {
    // A ring in the usual order faces down, so the upper cap reads it backwards. A lower cap is
    // left out unless the builder is closed.
    if (facesUp) Face(Points(ring.rbegin(), ring.rend()), {&color, 1});
    if (!facesUp && _isClosed) Face(ring, {&color, 1});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color colorA, Color colorB, Color colorC) {
    Face(std::array{a, b, c}, std::array{colorA, colorB, colorC});
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Face(std::array{a, b, c, d}, {&color, 1});
    return *this;
}

MeshBuilder& MeshBuilder::Plate(Vec3 center, Vec2 size, Color color) {
    const Vec3 right = RIGHT * size.x / 2.f, up = UP * size.y / 2.f;
    return Quad(center - right - up, center - right + up, center + right + up, center + right - up, color);
}

MeshBuilder& MeshBuilder::Patch(Vec3 center, Vec2 size, Color color) {
    Cap(Rectangle(center, size), color, true);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec2> outline, float y, Color color) {
    const polygon::Outline points = polygon::Anticlockwise(outline);
    const Points ring = Lifted(points, y);
    // Taking each triangle's corners backwards makes it face up, as in Cap.
    for (const auto& [a, b, c] : polygon::Triangulate(points))
        Triangle(ring[std::size_t(c)], ring[std::size_t(b)], ring[std::size_t(a)], color);
    return *this;
}

MeshBuilder& MeshBuilder::Loft(std::span<const Vec3> lower, std::span<const Vec3> upper, Color lowerColor,
                               Color upperColor) {
    // Both rings need the same number of points. With the usual order and the lower ring first,
    // the sides face outwards.
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        Face(std::array{lower[i], upper[i], upper[next], lower[next]},
             std::array{lowerColor, upperColor, upperColor, lowerColor});
    }
    return *this;
}

// With a topSize of 0 the upper ring shrinks to a point, its cap vanishes and the sides become
// triangles.
MeshBuilder& MeshBuilder::Taper(Vec3 base, Vec3 size, Vec2 topSize, Color color, Vec2 topShift) {
    const Points bottom = Rectangle(base, Flat(size));
    const Points top = Rectangle(base + AtHeight(topShift, size.y), topSize);
    Cap(bottom, color, false);
    Cap(top, color, true);
    return Loft(bottom, top, color, color);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 base, Vec3 size, float bevel, Color color) {
    const Points bottom = Rectangle(base, Flat(size), bevel, 1);
    const Points shoulder = Rectangle(base + UP * (size.y - bevel), Flat(size), bevel, 1);
    // One step doubles each corner, so that these 8 points pair with the 8 of the shoulder. A
    // bevel of 0.5 on a height of 2 puts the shoulder at 1.5.
    const Points top = Rectangle(base + UP * size.y, Flat(size) - 2 * bevel, 0, 1);
    Cap(bottom, color, false);
    Cap(Rectangle(base + UP * size.y, Flat(size) - 2 * bevel), color, true);
    return Loft(bottom, shoulder, color, color).Loft(shoulder, top, color, color);
}

MeshBuilder& MeshBuilder::Prism(std::span<const Vec2> outline, float bottom, float top, Color sideColor,
                                Color topColor) {
    const polygon::Outline points = polygon::Anticlockwise(outline);
    // Polygon only faces up, so the underside is drawn through a mirrored view. Its height is
    // negated to land at `bottom` after the flip.
    if (_isClosed) At({}, NO_ROTATION, {1, -1, 1}).Polygon(points, -bottom, sideColor);
    return Loft(Lifted(points, bottom), Lifted(points, top), sideColor, sideColor).Polygon(points, top, topColor);
}

// Each profile point is a radius and a height, listed from the bottom up so that the sides face
// outwards. There must be at least one. The points (1, 0) and (0, 2) make a cone.
MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides) {
    const auto ring = [&](Vec2 point) { return Circle(base + UP * point.y, point.x, sides); };
    for (std::size_t i = 1; i < profile.size(); ++i) Loft(ring(profile[i - 1]), ring(profile[i]), color, color);
    Cap(ring(profile.front()), color, false);
    Cap(ring(profile.back()), color, true);
    return *this;
}

MeshBuilder& MeshBuilder::Ball(Vec3 center, Vec3 radii, Color below, Color above, int detail) {
    static const std::array BALLS{UnitBall(0), UnitBall(1), UnitBall(2)};
    const auto shade = [&](Vec3 point) { return Lerp(below, above, point.y * 0.5f + 0.5f); };
    // Detail goes from 0 to 2; any other value makes at() throw. Shading uses the height on the
    // unit ball, so the radii do not change it.
    for (const auto& [a, b, c] : BALLS.at(std::size_t(detail))) {
        Triangle(center + a * radii, center + b * radii, center + c * radii, shade(a), shade(b), shade(c));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Color color) {
    // The quarter turn lays the box's upward axis along the line from `from` to `to`.
    At(from, LookRotation(to - from) * Euler(90, 0, 0)).Box({}, {thickness, glm::distance(from, to), thickness}, color);
    return *this;
}

MeshBuilder& MeshBuilder::Ring(Vec3 center, float inner, float outer, Color innerColor, Color outerColor, int sides) {
    // With the outer circle as the lower ring, the flat band faces up.
    return Loft(Circle(center, outer, sides), Circle(center, inner, sides), outerColor, innerColor);
}

MeshBuilder& MeshBuilder::SoftPatch(Vec3 center, Vec2 size, float blur, Color color) {
    // A size of 10 by 6 with blur 2 leaves a core of 6 by 2. With blur 4 the core is 2 by 0, so
    // its cap vanishes and only the fading rim remains.
    const Vec2 core = glm::max(size - 2 * blur, 0.f);
    Cap(Rectangle(center, core), color, true);
    return Loft(Rectangle(center, size, std::min({blur, size.x / 2, size.y / 2}), 2), Rectangle(center, core, 0, 2),
                WithAlpha(color, 0), color);
}

MeshBuilder& MeshBuilder::Append(const Mesh& other, Color tint) {
    const auto first = std::uint32_t(_mesh->vertices.size());
    // The inverse transpose keeps normals upright on their surfaces under uneven scaling. It needs
    // a pose without a zero scale.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(_pose)));
    for (const Vertex& vertex : other.vertices) {
        AddVertex(Vec3(_pose * Vec4(vertex.position, 1)), glm::normalize(turn * Vec3(vertex.normal)),
                  Color(vertex.color) / 255.f * tint);
    }
    const auto start = std::ssize(_mesh->indices);
    for (const std::uint32_t index : other.indices) _mesh->indices.push_back(first + index);
    // Reversing the whole run also reverses each triangle, which restores the winding under a
    // mirroring pose.
    if (glm::determinant(turn) < 0) std::reverse(_mesh->indices.begin() + start, _mesh->indices.end());
    return *this;
}

Asset<Mesh> MeshBuilder::Finish() const {
    Mesh mesh = *_mesh;
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies
    // elsewhere. An empty mesh gets a single point at 0.
    Vec3 min = mesh.vertices.empty() ? Vec3(0) : mesh.vertices.front().position, max = min;
    for (const Vertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    mesh.bounds = Bounds::Between(min, max);
    return MakeAsset(std::move(mesh));
}

}  // namespace engine
