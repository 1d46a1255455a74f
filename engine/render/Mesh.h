#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A unit vector in 32 bits: ten signed bits an axis, in the order that the device reads them.
class PackedNormal {
public:
    // Implicit both ways, so that a vertex takes and gives a plain vector.
    PackedNormal(Vec3 normal = UP) : _bits(Bits(normal.x) | Bits(normal.y) << 10 | Bits(normal.z) << 20) {}

    operator Vec3() const { return {Axis(_bits), Axis(_bits >> 10), Axis(_bits >> 20)}; }

private:
    static constexpr float STEPS = 511;
    static std::uint32_t Bits(float value) {
        return std::uint32_t(std::lround(std::clamp(value, -1.f, 1.f) * STEPS)) & 0x3FF;
    }
    static float Axis(std::uint32_t bits) {
        const auto value = std::int32_t(bits << 22) >> 22;
        return std::max(float(value) / STEPS, -1.f);
    }

    std::uint32_t _bits;
};

struct Vertex {
    Vec3 position{0};
    PackedNormal normal;
    PackedColor color{255};
};

/// Triangles with a colour at each corner. A front face runs clockwise. Made by a MeshBuilder.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

}  // namespace engine
