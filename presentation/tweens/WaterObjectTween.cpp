/*
 * Floating is tied to visibility: the relay added to the mesh's object starts the routine when it
 * comes into view and cancels it when it leaves. Each start takes the present pose, and the
 * routine then overwrites only the height and one roll angle.
 */
#include "presentation/tweens/WaterObjectTween.h"

#include "engine/render/Renderer.h"
#include "presentation/behaviours/Relays.h"

namespace game {

using namespace engine;

void WaterObjectTween::PlayAnination() {
    // One filled curve is enough to prevent this, since building replaces both.
    if (positionCurve.keys.empty() && rotationCurve.keys.empty()) BuildCurves();
    StopAnimation();
    if (Object().IsActive()) _animationRoutine = Run(Float(Object().Position(), Object().LocalEulerAngles()));
}

void WaterObjectTween::BuildCurves() {
    const float height = Object().Position().y;
    const float roll = Object().LocalEulerAngles()[RollAxis()];
    // At height 0 with offsets 0.2 and 0.3, it climbs from -0.2 to 0.3 in 2 s, then PingPong takes
    // it back.
    positionCurve = {{{0, height - offsetMinPosition}, {2, height + offsetMaxPosition}}, Curve::Wrap::PingPong};
    // The first and last keys are equal, so the loop restarts without a jump.
    rotationCurve = {{{0, roll}, {1.3f, roll - offsetMinRotation}, {2.6f, roll + offsetMaxRotation}, {4, roll}},
                     Curve::Wrap::Loop};
}

void WaterObjectTween::Created() {
    const auto* renderer = Object().GetInChildren<MeshRenderer>();
    if (!renderer) return;
    auto& visible = renderer->Object().Add<OnBecameVisibleEvent>();
    visible.OnVisible.Add(this, &WaterObjectTween::PlayAnination);
    visible.OnInvisible.Add(this, &WaterObjectTween::StopAnimation);
}

Routine WaterObjectTween::Float(Vec3 position, Vec3 angles) {
    for (const double startedAt = Time::Now(); IsSwitchedOn();) {
        // In double: an object may lie in view for days, and the curves wrap it before it becomes a float.
        const double elapsed = Time::Now() - startedAt;
        position.y = positionCurve.Evaluate(elapsed);
        angles[RollAxis()] = rotationCurve.Evaluate(elapsed);
        Object().SetPosition(position).SetLocalEulerAngles(angles);
        co_await NextFrame();
    }
}

}  // namespace game
