/*
 * After each frame, a tracking gun turns its barrel by a limited step towards the aim point and
 * updates whether it may fire.
 */
#include "ship/battle/GunLeadTarget.h"

#include "engine/system/Random.h"

namespace game {

using namespace engine;

namespace {

/// Between the unit vectors of the barrel and of the line to the aim point.
constexpr float AIM_TOLERANCE = 0.1f;

}  // namespace

void GunLeadTarget::BeginLeadTarget(SceneObject& target) {
    _targetTransform = target;
    NewHoverPosition();
    _leadTarget = true;
}

void GunLeadTarget::NewHoverPosition() {
    _hoverPosition = Vec3(0);
    // Without scatter it aims at the target itself; otherwise the offset is drawn from a
    // horizontal square, leaving height unchanged.
    if (_scatter <= 0) return;
    _hoverPosition.x = Random->Range(-_scatter, _scatter);
    _hoverPosition.z = Random->Range(-_scatter, _scatter);
}

void GunLeadTarget::AfterFrame() {
    if (!_leadTarget || !_targetTransform) return;
    SceneObject& barrel = *_gunTransform;
    const Vec3 aimPoint = _targetTransform->Position() + _hoverPosition;
    const Vec3 toAim = Normalized(aimPoint - barrel.Position());
    // The step limit is in degrees: 1 radian a second over 0.02 s allows about 1.15.
    const Quat turned = RotateTowards(LookRotation(barrel.Forward()), LookRotation(toAim),
                                      glm::degrees(_speedRotation * Time::Delta()));

    // Range is measured from this component's object, not the barrel. A tolerance of 0.1 is about
    // 5.7 degrees.
    _isCanFire = glm::distance(aimPoint, Object().Position()) < _sizeFireZone &&
                 glm::distance(toAim, turned * FORWARD) < AIM_TOLERANCE;
    barrel.SetRotation(Nlerp(barrel.Rotation(), turned, _speedRotation * Time::SmoothDelta()));
}

}  // namespace game
