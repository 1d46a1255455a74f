/*
 * Switches the two side trails with the unit's move events and, after each frame, puts the front
 * wave back at its set height with the roll of the ship handler. Enabled stops the trails and
 * subscribes, and Disabled takes the same listeners off, so a change to one needs a change to the
 * other.
 */
#include "ship/effects/ShipWaterTrailController.h"

#include "engine/render/ParticleSystem.h"
#include "ship/movement/BaseMoveController.h"
#include "ship/units/BaseUnit.h"

namespace game {

using namespace engine;

namespace {

constexpr float NEGLIGIBLE = 0.001f;

}  // namespace

void ShipWaterTrailController::Enabled() {
    OnStopMoving();
    if (!_unit) return;
    _unit->MoveController().OnStartMoving.Add(this, &ShipWaterTrailController::OnStartMoving);
    _unit->MoveController().OnStoppedMoving.Add(this, &ShipWaterTrailController::OnStopMoving);
}

void ShipWaterTrailController::Disabled() {
    if (!_unit) return;
    _unit->MoveController().OnStartMoving.RemoveAll(this);
    _unit->MoveController().OnStoppedMoving.RemoveAll(this);
}

void ShipWaterTrailController::OnStartMoving() {
    OnStopMoving();
    rightTrail->Play();
    leftTrail->Play();
    isStop = false;
}

void ShipWaterTrailController::OnStopMoving() {
    rightTrail->Stop();
    leftTrail->Stop();
    isStop = true;
}

void ShipWaterTrailController::AfterFrame() {
    HoldAtSurface();
    CopyRoll();
}

void ShipWaterTrailController::HoldAtSurface() {
    // Only the local height changes: setting a world position every frame would let the wave creep off the bow, and
    // would lose its place altogether while the ship is scaled to nothing.
    SceneObject& wave = *frontTrailTransform;
    const float shortfall = frontTrailsY - wave.Position().y;
    // The y of the matrix's up column tells how far one local unit upwards lifts the wave in the
    // world. With a shortfall of 0.3 and a rise of 0.5, the local height grows by 0.6.
    const float risePerUnit = wave.Parent()->WorldMatrix()[1].y;
    // A parent scaled to nothing has a rise of zero, and dividing by it would throw the wave away;
    // it keeps its place instead.
    if (std::abs(shortfall) > NEGLIGIBLE && risePerUnit > NEGLIGIBLE)
        wave.SetLocalPosition(wave.LocalPosition() + UP * (shortfall / risePerUnit));
}

void ShipWaterTrailController::CopyRoll() {
    SceneObject& wave = *frontTrailTransform;
    if (wave.LocalRotation() == shipHandler->LocalRotation()) return;
    const Vec3 own = wave.LocalEulerAngles();
    // Pitch and yaw stay the wave's own.
    wave.SetLocalEulerAngles({own.x, own.y, shipHandler->LocalEulerAngles().z});
}

void ShipWaterTrailController::IsTeleporting(bool isTeleporting, bool /*isBlueWater*/) {
    frontTrailTransform->SetActive(!isTeleporting);
}

}  // namespace game
