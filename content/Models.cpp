/*
 * Attaches meshes and soft shadows to scene objects. A shadow is either a child with a shared unit
 * patch stretched to its footprint, or a patch written into a mesh of many.
 */
#include "content/Models.h"

#include "content/Palette.h"

namespace content {

using namespace engine;

namespace {

constexpr Vec3 JUST_ABOVE{0, 0.3f, 0};
/// Where the top of a thing of height 1 throws its shadow.
constexpr Vec3 SHADOW_FALL{0.5f, 0, 0.3f};

void UnitShadow(MeshBuilder& mesh) {
    mesh.SoftPatch({}, Vec2(1.4f), 0.35f, palette::SHADOW);
}

}  // namespace

MeshRenderer& AddModel(SceneObject& parent, std::string name, Asset<Mesh> mesh, Vec3 position,
                       std::shared_ptr<Material> material) {
    return parent.AddChild(std::move(name), position).Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        renderer.material = std::move(material);
    });
}

MeshRenderer& AddShadow(SceneObject& parent, Vec3 ground, Vec2 footprint) {
    MeshRenderer& shadow = AddModel(parent, "Shadow", Shared<UnitShadow>(), ground + JUST_ABOVE, Material::Decal());
    shadow.Object().SetLocalScale(AtHeight(footprint, 1));
    return shadow;
}

void CastShadow(MeshBuilder& shadows, Vec3 ground, Vec2 footprint, float height) {
    // A thing 10 high on a 20 by 10 footprint falls by (5, 0, 3) and gets a blur of 4. The patch
    // is then 29 by 17, centred halfway along the fall so that it still reaches the foot.
    const Vec3 fall = SHADOW_FALL * height;
    const float blur = 2 + 0.2f * std::min(footprint.x, footprint.y);
    shadows.SoftPatch(ground + JUST_ABOVE + fall / 2.f, footprint + Flat(fall) + blur, blur, palette::SHADOW);
}

}  // namespace content
