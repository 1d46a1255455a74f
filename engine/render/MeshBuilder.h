#pragma once

#include <span>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Builds flat-shaded models out of solids. A solid stands on the point it is given, unless said otherwise, and has
/// no underside, since the game is seen from above. Outlines are (X, Z) points in either direction.
///
///     MeshBuilder mesh;
///     mesh.Box({0, 0, 0}, {10, 6, 14}, WALL).Roof({0, 6, 0}, {11, 4, 15}, TILES);
///     mesh.At({4, 8, 0}, Euler(0, 0, 20)).Cylinder({}, 1, 5, SOOT);
class MeshBuilder {
public:
    MeshBuilder() = default;
    /// A view that adds to the same mesh, with everything moved, turned and scaled. It must not outlive the mesh.
    MeshBuilder At(Vec3 position, Quat rotation = NO_ROTATION, Vec3 scale = Vec3(1));
    MeshBuilder At(Vec3 position, float heading, float scale = 1) {
        return At(position, Euler(0, heading, 0), Vec3(scale));
    }
    /// A view in which solids have their undersides, for things that tumble or lie on their side.
    MeshBuilder Closed();

    /// Clockwise, seen from the front.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { return Triangle(a, b, c, color, color, color); }
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color colorA, Color colorB, Color colorC);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    /// An upright rectangle that faces -Z: a window, a door, a stripe.
    MeshBuilder& Plate(Vec3 center, Vec2 size, Color color);
    /// A level rectangle that faces up.
    MeshBuilder& Patch(Vec3 center, Vec2 size, Color color);
    /// A flat outline that faces up. It may be concave.
    MeshBuilder& Polygon(std::span<const Vec2> outline, float y, Color color);
    /// The walls between two rings with as many points, each ring running anticlockwise seen from above.
    MeshBuilder& Loft(std::span<const Vec3> lower, std::span<const Vec3> upper, Color lowerColor, Color upperColor);

    MeshBuilder& Box(Vec3 base, Vec3 size, Color color) { return Taper(base, size, Flat(size), color); }
    /// A box whose top has another size, and may be shifted.
    MeshBuilder& Taper(Vec3 base, Vec3 size, Vec2 topSize, Color color, Vec2 topShift = Vec2(0));
    /// A box with its upright and upper edges cut off.
    MeshBuilder& BevelBox(Vec3 base, Vec3 size, float bevel, Color color);
    /// A gable whose ridge runs along Z.
    MeshBuilder& Roof(Vec3 base, Vec3 size, Color color) { return Taper(base, size, {0, size.z}, color); }
    MeshBuilder& Prism(std::span<const Vec2> outline, float bottom, float top, Color sideColor, Color topColor);
    /// A solid of revolution from (radius, height) points, bottom to top.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, Color color, int sides = 8);
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, Color color, int sides = 8) {
        return Lathe(base, {{radius, 0}, {radius, height}}, color, sides);
    }
    MeshBuilder& Cone(Vec3 base, float radius, float height, Color color, int sides = 8) {
        return Lathe(base, {{radius, 0}, {0, height}}, color, sides);
    }
    /// A faceted ellipsoid around `center`, shaded from one colour below to another on top.
    /// It has 20 faces at detail 0, 80 at 1 and 320 at 2.
    MeshBuilder& Ball(Vec3 center, Vec3 radii, Color below, Color above, int detail = 1);
    MeshBuilder& Ball(Vec3 center, float radius, Color color, int detail = 1) {
        return Ball(center, Vec3(radius), color, color, detail);
    }
    /// A square rod between two points.
    MeshBuilder& Beam(Vec3 from, Vec3 to, float thickness, Color color);
    /// A flat ring that faces up; a disc when the inner radius is 0.
    MeshBuilder& Ring(Vec3 center, float inner, float outer, Color innerColor, Color outerColor, int sides = 24);
    /// A flat patch that fades to nothing within `blur` of its edge: a soft shadow or a glow, for a blended material.
    MeshBuilder& SoftPatch(Vec3 center, Vec2 size, float blur, Color color);
    MeshBuilder& Append(const Mesh& other, Color tint = WHITE);

    bool IsEmpty() const { return _mesh->indices.empty(); }
    Asset<Mesh> Finish() const;

private:
    std::uint32_t AddVertex(Vec3 worldPosition, Vec3 normal, Color color);
    void Face(std::span<const Vec3> corners, std::span<const Color> colors);
    void Cap(std::span<const Vec3> ring, Color color, bool facesUp);

    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    Mat4 _pose{1};
    bool _isClosed = false;
};

}  // namespace engine
