#include "ship/effects/ShipWaterTrailController.h"

#include "engine/render/ParticleSystem.h"
#include "ship/movement/BaseMoveController.h"
#include "ship/units/BaseUnit.h"

namespace game {

using namespace engine;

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
    SceneObject& wave = *frontTrailTransform;
    if (const Vec3 position = wave.Position(); position.y != frontTrailsY)
        wave.SetPosition(AtHeight(Flat(position), frontTrailsY));

    // Most ships lie still on an even keel, and need no trigonometry.
    if (wave.LocalRotation() == shipHandler->LocalRotation()) return;
    const Vec3 own = wave.LocalEulerAngles();
    wave.SetLocalEulerAngles({own.x, own.y, shipHandler->LocalEulerAngles().z});
}

void ShipWaterTrailController::IsTeleporting(bool isTeleporting, bool /*isBlueWater*/) {
    frontTrailTransform->SetActive(!isTeleporting);
}

}  // namespace game
