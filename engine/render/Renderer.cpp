/*
 * Keeps the list of enabled renderers and turns meshes and sprites into entries of a DrawList.
 * Enabled and Disabled maintain the list, and `_slot` ties a renderer to its place in it.
 * Visibility is worked out on request from the layer mask and WorldBounds.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

RunLocal<std::vector<Renderer*>> enabled;

}  // namespace

bool Renderer::IsVisible() const {
    const Camera* camera = Camera::Main().Get();
    return camera && IsVisibleTo(*camera);
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    // The bounds come last, since they may take a walk over many points.
    return IsActiveAndEnabled() && (camera.cullingMask & MaskOf(Object().Layer())) && camera.Sees(WorldBounds());
}

bool Renderer::IsInView(const SceneObject& object) {
    const auto* renderer = object.Get<Renderer>();
    return renderer && renderer->IsVisible();
}

const std::vector<Renderer*>& Renderer::All() {
    return *enabled;
}

void Renderer::Enabled() {
    _slot = enabled->size();
    enabled->push_back(this);
}

// Fills the gap with the last renderer, so removal needs no search or shifting. `_slot` must match
// the list, so an override has to call this one, and Enabled before it.
void Renderer::Disabled() {
    enabled->back()->_slot = _slot;
    (*enabled)[_slot] = enabled->back();
    enabled->pop_back();
}

// Knows its own copy by address: after another material is assigned, the next call copies that
// one.
Material& MeshRenderer::OwnMaterial() {
    if (material.get() != _ownMaterial) material = std::make_shared<Material>(*material);
    _ownMaterial = material.get();
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds()).Transformed(Object().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!mesh || mesh->indices.empty() || tint.a <= 0) return;
    const Mat4& pose = Object().WorldMatrix();
    list.AddMesh(mesh, *material, pose, tint, properties.IsEmpty() ? nullptr : &properties,
                 material->isTwoSided ? Aspect() : Aspect(pose, list.sight, list.pixelsPerUnit, coveredSides));
}

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds{Vec3(0), Vec3(size / 2.f, 0)}.Transformed(Object().WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite || color.a <= 0) return;
    // Asks for the icon at its width on screen: 2 units at scale 1.5 and 40 pixels a unit make 120
    // pixels.
    const Rect uv = list.atlas.Icon(sprite, size.x * Object().WorldScale().x * list.pixelsPerUnit);
    const auto corner = [&](float x, float y) {
        // The picture's V runs downwards while Y runs up, hence 1 - y.
        return FlatVertex{Object().ToWorld(Vec3(size * (Vec2(x, y) - 0.5f), 0)), uv.Min() + uv.Size() * Vec2(x, 1 - y),
                          Pack(color)};
    };
    list.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace engine
