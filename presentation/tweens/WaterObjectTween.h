#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace game {

/// Bobs and rolls an object that lies still on the water, for as long as its mesh is in view.
class WaterObjectTween : public engine::Component {
public:
    // Designer data
    /// How far it sinks and rises, and how many degrees it rolls either way.
    float offsetMinPosition = 0, offsetMaxPosition = 0;
    float offsetMinRotation = 0, offsetMaxRotation = 0;
    /// World height and local angle over time. Left empty, they are built from the offsets when it first floats.
    engine::Curve positionCurve, rotationCurve;
    /// Rolls about Z, or else about X.
    bool isZRotation = true;

    void PlayAnination();
    void StopAnimation() { _animationRoutine.Cancel(); }
    /// Replaces both curves with ones that swing by the offsets around the present pose.
    void BuildCurves();

private:
    void Created() override;
    void Disabled() override { StopAnimation(); }
    engine::Routine Float(engine::Vec3 position, engine::Vec3 angles);
    int RollAxis() const { return isZRotation ? 2 : 0; }

    engine::RoutineHandle _animationRoutine;
};

}  // namespace game
