/*
 * Collects one picture's worth of drawing: the constructor copies the main camera's values, lets
 * each visible renderer add its meshes and quads, then has the canvases painted. Without a main
 * camera the world is skipped, but the canvases are still painted. Meshes gather in batches, which
 * SortedBatches puts in drawing order.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/system/Screen.h"
#include "engine/ui/Painter.h"

namespace engine {

DrawList::DrawList(Atlas& pictures) : atlas(pictures) {
    if (const Ref<Camera> camera = Camera::Main()) {
        background = camera->background;
        viewProjection = camera->ViewProjection();
        cameraRotation = camera->Object().Rotation();
        sight = cameraRotation * FORWARD;
        pixelsPerUnit = Screen::Height() / (2 * camera->HalfView().y);
        for (const Renderer* renderer : Renderer::All()) {
            if (renderer->IsDrawnByCamera() && renderer->IsVisibleTo(*camera)) renderer->Draw(*this);
        }
    }
    ui::PaintCanvases(*this);
}

void DrawList::AddMesh(const Asset<Mesh>& mesh, const Material& material, const Mat4& pose, Color tint,
                       const ShaderProperties* ownProperties, Aspect aspect) {
    Batch& batch = _batches[{&material, mesh.get(), ownProperties, aspect}];
    // A batch without a mesh was just created by the lookup. It keeps the material's address, so
    // the material must outlive the list.
    if (!batch.mesh) batch = {mesh, &material, ownProperties, aspect};
    // GLM stores columns, so transposing makes the rows addressable. The fourth is left out.
    const Mat4 rows = glm::transpose(pose);
    batch.instances.push_back({{rows[0], rows[1], rows[2]}, tint});
}

void DrawList::AddQuad(const std::array<FlatVertex, 4>& corners) {
    inWorld.insert(inWorld.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

std::vector<const DrawList::Batch*> DrawList::SortedBatches() const {
    std::vector<const Batch*> sorted;
    sorted.reserve(_batches.size());
    for (const auto& [key, batch] : _batches) sorted.push_back(&batch);
    // False sorts before true, which puts opaque batches first. The pointers lead into _batches
    // and are good only while this list lives.
    std::ranges::stable_sort(sorted, {}, [](const Batch* batch) {
        return std::pair(batch->material->blend != Material::Blend::Opaque, batch->material->order);
    });
    return sorted;
}

}  // namespace engine
