#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Roughly how a mesh is seen: from which side, and how small. An orthographic camera sees all of a mesh alike, so
/// one aspect holds for many frames and copies, and the triangles that cannot show in it need never be sent.
class Aspect {
public:
    /// From every side, at any size.
    Aspect() = default;
    /// Of a mesh in that pose, to a camera that looks along `sight`, with something else covering some of its sides.
    Aspect(const Mat4& pose, Vec3 sight, float pixelsPerUnit, std::uint8_t coveredSides = 0);

    /// The sides of a mesh's box that a direction in the mesh points to, a bit each: +X, -X, +Y and so on.
    static std::uint8_t SidesOf(Vec3 direction);

    /// The mesh's indices, less the triangles that face away, are too small to see or look only at covered sides.
    std::vector<std::uint32_t> IndicesOf(const Mesh& mesh) const;

    auto operator<=>(const Aspect&) const = default;

private:
    bool MayShow(Vec3 normal) const;

    /// The sides that the line of sight goes towards.
    std::uint8_t _ways = 0b111111;
    std::uint8_t _covered = 0;
    /// A pixel covers at least 2 to the power of this many square units of the mesh; 0 when the mesh is seen larger.
    std::uint8_t _smallness = 0;
};

}  // namespace engine
