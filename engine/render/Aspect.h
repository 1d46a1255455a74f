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
    /// Of a mesh in that pose, to a camera that looks along `sight`.
    Aspect(const Mat4& pose, Vec3 sight, float pixelsPerUnit);

    /// The mesh's indices, less the triangles that face away or are too small to see.
    std::vector<std::uint32_t> IndicesOf(const Mesh& mesh) const;

    auto operator<=>(const Aspect&) const = default;

private:
    bool MayFace(Vec3 normal) const;

    /// A bit for each way along the mesh's axes that the line of sight goes: +X, -X, +Y and so on.
    std::uint8_t _ways = 0b111111;
    /// A pixel covers at least 2 to the power of this many square units of the mesh; 0 when the mesh is seen larger.
    std::uint8_t _smallness = 0;
};

}  // namespace engine
