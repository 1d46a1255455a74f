#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Turns a barrel towards a scattered point near its target, and tells when a shot is worth firing.
class GunLeadTarget : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SceneObject> _gunTransform;
    /// Radians a second, and also the rate at which the barrel takes up that turn.
    float _speedRotation = 0;
    /// The range of the gun.
    float _sizeFireZone = 250;
    float _scatter = 0;

    bool LeadTarget() const { return _leadTarget; }
    bool IsCanFire() const { return _isCanFire; }
    /// From the target to the point that is aimed at.
    engine::Vec3 HoverPosition() const { return _hoverPosition; }

    void BeginLeadTarget(engine::SceneObject& target);
    void NewHoverPosition();
    void StopLeadTarget() { _leadTarget = false; }

private:
    void AfterFrame() override;

    engine::Ref<engine::SceneObject> _targetTransform;
    bool _leadTarget = false;
    bool _isCanFire = false;
    engine::Vec3 _hoverPosition{0};
};

}  // namespace game
