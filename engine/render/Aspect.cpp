#include "engine/render/Aspect.h"

namespace engine {
namespace {

/// A share of a direction that is put down to rounding.
constexpr float NEGLIGIBLE = 1e-4f;
/// In square pixels: the area that one sample stands for.
constexpr float SMALLEST_TRIANGLE = 0.25f;
constexpr int MOST_SMALLNESS = 24;

}  // namespace

std::uint8_t Aspect::SidesOf(Vec3 direction) {
    const float least = NEGLIGIBLE * (std::abs(direction.x) + std::abs(direction.y) + std::abs(direction.z));
    unsigned sides = 0;
    for (int axis = 0; axis < 3; ++axis)
        sides |= unsigned(direction[axis] > least) << 2 * axis | unsigned(direction[axis] < -least) << (2 * axis + 1);
    return std::uint8_t(sides);
}

Aspect::Aspect(const Mat4& pose, Vec3 sight, float pixelsPerUnit, std::uint8_t coveredSides) {
    // The world's normals of the mesh's three planes, as long as a unit square of each is large. Unlike the inverse
    // of the pose, they follow the winding of a mirrored mesh and exist for a flattened one.
    const Vec3 x(pose[0]), y(pose[1]), z(pose[2]);
    const glm::mat3 planes(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const Vec3 seenAreas = sight * planes;
    _ways = SidesOf(seenAreas);
    // Sides that turn away are left out anyway, so covering them makes no aspect of its own.
    const auto facing = std::uint8_t((_ways & 0b010101) << 1 | (_ways & 0b101010) >> 1);
    _covered = coveredSides & facing;
    const float unitsPerPixel = 1 / (glm::length(seenAreas) * pixelsPerUnit * pixelsPerUnit);
    if (unitsPerPixel >= 2) _smallness = std::uint8_t(std::min(std::ilogb(unitsPerPixel), MOST_SMALLNESS));
}

std::vector<std::uint32_t> Aspect::IndicesOf(const Mesh& mesh) const {
    const float leastArea = _smallness == 0 ? 0 : std::ldexp(SMALLEST_TRIANGLE, _smallness);
    std::vector<std::uint32_t> kept;
    for (auto corners = mesh.indices.begin(); corners != mesh.indices.end(); corners += 3) {
        const auto corner = [&](int index) { return mesh.vertices[corners[index]].position; };
        const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.f;
        if (MayShow(area) && glm::length(area) >= leastArea) kept.insert(kept.end(), corners, corners + 3);
    }
    return kept;
}

bool Aspect::MayShow(Vec3 normal) const {
    return (SidesOf(-normal) & _ways) != 0 && (SidesOf(normal) & ~_covered) != 0;
}

}  // namespace engine
