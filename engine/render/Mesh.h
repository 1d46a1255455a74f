#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = UP;
    PackedColor color{255};
};

/// Triangles with a colour at each corner. A front face runs clockwise. Made by a MeshBuilder.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

}  // namespace engine
