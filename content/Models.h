#pragma once

#include <string>

#include "engine/base/RunLocal.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace content {

/// The mesh that `model` builds, made once a run and shared: `Shared<Lighthouse>()`.
template <void (*model)(engine::MeshBuilder&)>
const engine::Asset<engine::Mesh>& Shared() {
    static engine::RunLocal<engine::Asset<engine::Mesh>> mesh;
    if (!*mesh) {
        engine::MeshBuilder builder;
        model(builder);
        *mesh = builder.Finish();
    }
    return *mesh;
}

/// A child that shows a mesh.
engine::MeshRenderer& AddModel(engine::SceneObject& parent, std::string name, engine::Asset<engine::Mesh> mesh,
                               engine::Vec3 position = engine::Vec3(0),
                               std::shared_ptr<engine::Material> material = engine::Material::Lit());

/// A soft shadow under a footprint, lying just above `ground`. All of them are drawn in one call.
engine::MeshRenderer& AddShadow(engine::SceneObject& parent, engine::Vec3 ground, engine::Vec2 footprint);
/// The same for a mesh of shadows, cast away from the sun by a thing of that height.
void CastShadow(engine::MeshBuilder& shadows, engine::Vec3 ground, engine::Vec2 footprint, float height);

}  // namespace content
