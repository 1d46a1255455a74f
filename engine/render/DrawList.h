#pragma once

#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/render/Aspect.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A corner of a flat triangle, coloured from the atlas. It shows where the atlas's alpha lies between two edges:
/// `edges` holds the lower, the upper and how steeply each is crossed.
struct FlatVertex {
    /// Leaves a picture's alpha as it is.
    static constexpr Vec3 PLAIN{0.5f, 1000, 1};

    Vec3 position{0};
    Vec2 uv = Atlas::SOLID_UV;
    PackedColor color{255};
    Vec3 edges = PLAIN;
};

/// Everything in one picture, gathered from the scenes and ready for a device to draw.
class DrawList {
public:
    struct Instance {
        /// The first three rows of the pose.
        std::array<Vec4, 3> rows;
        Color tint;
    };
    /// Copies of one mesh that are drawn in one call.
    struct Batch {
        Asset<Mesh> mesh;
        const Material* material = nullptr;
        const ShaderProperties* ownProperties = nullptr;
        Aspect aspect;
        std::vector<Instance> instances;
    };

    /// Gathers what the main camera and the canvases show now.
    explicit DrawList(Atlas& pictures);

    /// Copies share a call only if they share their aspect: leave it out for things that tumble.
    void AddMesh(const Asset<Mesh>& mesh, const Material& material, const Mat4& pose, Color tint,
                 const ShaderProperties* ownProperties = nullptr, Aspect aspect = {});
    /// Two triangles among the world's solids, between the decals and the other blended meshes.
    void AddQuad(const std::array<FlatVertex, 4>& corners);
    /// Opaque ones first, each kind by its materials' order.
    std::vector<const Batch*> SortedBatches() const;

    Atlas& atlas;
    Color background = BLACK;
    Mat4 viewProjection{1};
    Quat cameraRotation = NO_ROTATION;
    Vec3 sight = FORWARD;
    /// Screen pixels to one world unit.
    float pixelsPerUnit = 1;
    /// Triangles: among the world's solids; over them, in world space; and in screen pixels.
    std::vector<FlatVertex> inWorld, overWorld, onScreen;

private:
    std::map<std::tuple<const Material*, const Mesh*, const ShaderProperties*, Aspect>, Batch> _batches;
};

}  // namespace engine
