#include "content/zones/Scenery.h"

#include "content/Models.h"
#include "presentation/tweens/ScaleTweens.h"

namespace content {

using namespace engine;

namespace {
/// The whole shadow of a tower would darken half a town.
constexpr float SHADOW_SHARE = 0.7f;
}  // namespace

Scenery::Scenery(SceneObject& parent) : _parent(parent), _toWorld(parent.Rotation()) {}

void Scenery::AddShadow(Vec2 at, float heading, Vec3 size) {
    // Shadows fall one way in the world, however the parent is turned.
    MeshBuilder ground = _shadows.At({}, glm::inverse(_toWorld));
    const Vec3 footprint = glm::abs(_toWorld * Euler(0, heading, 0) * size);
    const bool isSquare = std::abs(size.x - size.z) < 0.3f * size.x;
    CastShadow(ground, _toWorld * AtHeight(at), Flat(isSquare ? size : footprint), size.y * SHADOW_SHARE);
}

SceneObject& Scenery::Finish(std::string name, Vec3 position) const {
    SceneObject& object = AddModel(_parent, std::move(name), _solids.Finish(), position).Object();
    if (!_shadows.IsEmpty()) AddModel(object, "Shadows", _shadows.Finish(), {}, Material::Decal());
    return object;
}

SceneObject& RiseWhenShown(SceneObject& object, float seconds) {
    auto& rise = object.Add<game::ChangeScaleTween>();
    rise._duration = seconds;
    rise._easeType = Ease::OutBack;
    rise._overrideCurrentScale = rise._executeOnEnable = true;
    rise._startScale = {1, 0.02f, 1};
    rise._targetScale = Vec3(1);
    return object;
}

}  // namespace content
