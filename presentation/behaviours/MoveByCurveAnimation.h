#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace game {

/// An offset along one axis over time.
struct CurveValues {
    float MaxOffset = 0;
    engine::Curve Curve;

    float GetValue(float t) const { return Curve.Evaluate(t) * MaxOffset; }
};

/// The description of a move along three curves. It is data only: nothing plays it.
class MoveByCurveAnimation : public engine::Component {
public:
    // Designer data
    float _speed = 0;
    engine::Vec3 _targetPosition{0};
    CurveValues _curveX, _curveY, _curveZ;

    bool IsPlaying = false;

    void ResetAnimation() {}

private:
    void Created() override { _startPos = Object().LocalPosition(); }

    engine::Vec3 _startPos{0};
};

}  // namespace game
