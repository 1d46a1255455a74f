/*
 * Builds the zones on the water: an invisible box that detects the ship, and a dashed frame, a rim
 * and a sign that show it. The meshes are drawn once for a side of ZONE_SIZE and scaled for other
 * sizes. The animations sit on nested objects, the pop-up on "Look" and the pulse on the frame
 * below it, so neither overwrites the other's scale and neither touches the collider.
 */
#include "content/zones/Zones.h"

#include <array>

#include "content/Layers.h"
#include "content/Models.h"
#include "content/widgets/Widgets.h"
#include "core/zones/PlayerTriggerAnimation.h"
#include "engine/physics/Collider.h"
#include "presentation/markers/WorldUIHandler.h"
#include "presentation/tweens/ScaleTweens.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float TRIGGER_HEIGHT = 120;
/// The trigger is smaller than the frame, so a ship that merely grazes the frame starts nothing.
constexpr float TRIGGER_SHARE = 0.72f;
// With a side of 92 and a radius of 20, the corner centres lie 26 from the middle on both axes.
constexpr float CORNER_RADIUS = 20, DASH_WIDTH = 4.4f, DASH_LENGTH = 15, RIM = 1.4f;
/// From the middle to the centres of the corners.
constexpr float STRAIGHT = ZONE_SIZE / 2 - CORNER_RADIUS;
/// The straight pieces that a corner is made of.
constexpr int STEPS = 6;

/// A point of the north-east corner, from 0 at its north end to 1 at its east end.
Vec3 CornerPoint(float along, float radius) {
    // At radius 20 the arc runs from (26, 0, 46) to (46, 0, 26).
    return Vec3(STRAIGHT, 0, STRAIGHT) + Euler(0, 90 * along, 0) * FORWARD * radius;
}

/// A curved dash in each corner and a straight one on each side, grown by `margin`.
void Dashes(MeshBuilder& mesh, float margin, Color color) {
    // The margin widens the dashes and lengthens them too. The overshoot turns it into a share of
    // the arc: for the rim, 1.4 / 31.4 is about 0.045 at either end, so the rim shows around the
    // tips as well.
    const float half = DASH_WIDTH / 2 + margin, overshoot = margin / (CORNER_RADIUS * PI / 2);
    for (int side = 0; side < 4; ++side) {
        MeshBuilder quarter = mesh.At({}, 90.f * float(side));
        quarter.Patch(FORWARD * ZONE_SIZE / 2.f, {DASH_LENGTH * 1.7f + 2 * margin, 2 * half}, color);
        for (int step = 0; step < STEPS; ++step) {
            const float from = Lerp(-overshoot, 1 + overshoot, float(step) / STEPS);
            const float to = Lerp(-overshoot, 1 + overshoot, float(step + 1) / STEPS);
            quarter.Quad(CornerPoint(from, CORNER_RADIUS - half), CornerPoint(from, CORNER_RADIUS + half),
                         CornerPoint(to, CORNER_RADIUS + half), CornerPoint(to, CORNER_RADIUS - half), color);
        }
    }
}

// Pulled in by 6, the floor reaches 40 from the middle, which leaves a gap to the dashes, whose
// inner edge is at 43.8.
void Floor(MeshBuilder& mesh, float opacity) {
    std::vector<Vec2> outline;
    for (int side = 0; side < 4; ++side) {
        // Both ends of the arc are included, seven points to a corner, because neighbouring
        // corners share none. The polygon joins them with the straight sides.
        for (int step = 0; step <= STEPS; ++step) {
            const Vec3 point = CornerPoint(float(step) / STEPS, CORNER_RADIUS - 6);
            outline.push_back(Flat(Euler(0, 90.f * float(side), 0) * point));
        }
    }
    mesh.Polygon(outline, 0, WithAlpha(WHITE, opacity));
}

// Drawn in white so that the renderer's tint alone decides the colour.
void FrameModel(MeshBuilder& mesh) {
    Floor(mesh, 0.6f);
    Dashes(mesh, 0, WHITE);
}

/// Sets a frame of any colour off against the sea.
void RimModel(MeshBuilder& mesh) {
    Floor(mesh, 0.8f);
    Dashes(mesh, RIM, WHITE);
}

// Reads the frame's scale now, so the frame must have its final scale before this call. For a zone
// of side 46 the scale is 0.5: the pulse swings to 0.56 and the settling tween returns to 0.5.
void AddPulse(SceneObject& frame, PlayerTrigger& trigger) {
    auto& pulse = frame.Add<ScaleLoopTween>();
    pulse._duration = 0.42f;
    pulse._easeType = Ease::InOutSine;
    pulse._loopType = LoopType::Yoyo;
    pulse._targetScale = frame.LocalScale() * 1.12f;

    auto& settle = frame.Add<ChangeScaleTween>();
    settle._duration = 0.2f;
    settle._targetScale = frame.LocalScale();

    auto& animation = trigger.Object().Add<PlayerTriggerAnimation>();
    animation._playerTrigger = trigger;
    animation._scaleLoopTween = pulse;
    animation._changeScaleTween = settle;
}

SceneObject& AsSign(SceneObject& canvas) {
    canvas.SetLayer(DETAIL_LAYER).Add<WorldUIObject>();
    return canvas;
}

/// Over the rim, and under the sign.
RunLocal<std::shared_ptr<Material>> frameMaterial{[] {
    return std::make_shared<Material>(Material{{}, "unlit", Material::Blend::Alpha, Material::Decal()->order + 1});
}};

}  // namespace

PlayerTrigger& AddStopTrigger(SceneObject& object, Vec2 size) {
    object.SetLayer(ZONE_LAYER).Add<BoxCollider>().SetSize(AtHeight(size, TRIGGER_HEIGHT));
    return object.Add<PlayerTrigger>();
}

PlayerTrigger& AddAreaTrigger(SceneObject& object, Vec2 size) {
    // Starts from a stop trigger and lifts its conditions: the stick no longer matters, nor does
    // the speed, and a ship already inside counts when the trigger is enabled.
    PlayerTrigger& trigger = AddStopTrigger(object, size);
    trigger._playerInputDependent = false;
    trigger._triggerUnitOnEnable = true;
    trigger._speedValueToActivate = PlayerTrigger::ANY_SPEED;
    return trigger;
}

Zone AddZone(SceneObject& parent, std::string name, Vec3 position, Color color, float size) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    // The box takes the size directly, about 66 for a side of 92, since it sits on the unscaled
    // zone object.
    PlayerTrigger& trigger = AddStopTrigger(object, Vec2(size * TRIGGER_SHARE));

    SceneObject& look = object.AddChild("Look").SetLayer(DETAIL_LAYER);
    auto& popUp = look.Add<ChangeScaleTween>();
    popUp._duration = 0.35f;
    popUp._easeType = Ease::OutBack;
    popUp._targetScale = Vec3(1);
    trigger._frameScaleTween = popUp;

    MeshRenderer& frame = AddModel(look, "Frame", Shared<FrameModel>(), UP * 1.f, *frameMaterial);
    frame.tint = color;
    frame.Object().SetLocalScale(Vec3(size / ZONE_SIZE));
    // A child of the frame, so it takes on the frame's size and pulses with it. The sign hangs on
    // "Look" instead: it pops up with the zone but keeps still during the pulse.
    AddModel(frame.Object(), "Rim", Shared<RimModel>(), {}, Material::Decal());
    AddPulse(frame.Object(), trigger);
    return {object, trigger, frame, AsSign(AddGroundCanvas(look, "Sign", UP * 1.2f))};
}

SceneObject& AddSign(SceneObject& parent, Vec3 position) {
    return AsSign(AddWorldCanvas(parent, "Sign", position));
}

}  // namespace content
