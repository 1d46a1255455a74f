/*
 * Assembles the player's ship on a single root object, with PlayerUnit as the hub that the other
 * components are hung on and find each other through. The collider and helm come first, then the
 * visible body, and after that battle gear, trade, labels, sound and cameras. The order matters,
 * since later steps read fields that earlier ones set. The camera rig is not built here but taken
 * from CameraController::Instance, which must exist by then.
 */
#include "content/ship/PlayerShip.h"

#include "content/Layers.h"
#include "content/battle/PlayerBattle.h"
#include "content/quest/Artifacts.h"
#include "content/ship/ShipBody.h"
#include "content/ship/ShipTrade.h"
#include "content/sounds/Sounds.h"
#include "content/sounds/Soundscape.h"
#include "content/tables/WorldTables.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/physics/Collider.h"
#include "offers/adverts/ShowInterstitialOnIdleState.h"
#include "presentation/camera/CameraController.h"
#include "ship/camera/IdleStateCameraHandler.h"
#include "ship/camera/PlayerCameraController.h"
#include "ship/camera/PlayerCameraTargetController.h"
#include "ship/hull/ShipResizer.h"
#include "ship/movement/MoveSoundFX.h"
#include "ship/movement/PlayerInput.h"
#include "ship/movement/PlayerMoveController.h"
#include "ship/units/PlayerUnit.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float OFF_THE_MAP = 1000;

void AddHullCollider(SceneObject& root) {
    root.SetTag(std::string(PlayerTrigger::PLAYER_TAG));
    auto& hull = root.SetLayer(PLAYER_LAYER).Add<BoxCollider>();
    hull.isBody = true;
    // This is the length at the starting number of rows. PlayerColliderResizer, added with the
    // body, is given this collider to resize on upgrades.
    hull.SetSize({hull::BEAM, 30, ShipLength(Tables().upgrades.rows)});
}

PlayerMoveController& AddHelm(PlayerUnit& unit) {
    SceneObject& root = unit.Object();
    auto& helm = root.Add<PlayerMoveController>();
    // The unit and its helm point at each other, and both links are set before the helm is handed
    // on.
    unit._moveController = helm;
    helm._unit = unit;

    helm._moveSpeed = 110;
    helm._acceleration = 3;
    helm._brakingAcceleration = 4.5f;
    helm._rotateSpeed = 4.4f;
    helm._decreaseRotationSpeedCoef = 0.1f;
    helm._breakingAngle = 70;
    helm._rotationBreakCoefficient = 0.55f;

    // Obstacles and enemies are the only layers in the mask; the ship's own layer is left out.
    helm._layerMask = MaskOf(OBSTACLE_LAYER, ENEMY_LAYER);
    helm._collisionRadius = 14;
    helm._collisionStoppingCoef = 0.9f;
    helm._collisionSmoothing = 0.2f;

    helm._rollMaxAngle = 45;
    helm._rollSpeed = 6;
    helm._minRollCoef = 0.7f;

    root.Add<PlayerInputDisabler>();
    return helm;
}

/// Gives the object that holds all that is seen of the ship.
SceneObject& AddBody(PlayerUnit& unit, PlayerMoveController& helm) {
    // The root is on the player layer for its collider, while what is seen goes on the default
    // one.
    SceneObject& model = unit.Object().AddChild("Model").SetLayer(DEFAULT_LAYER);
    SceneObject& waterline = model.AddChild("Waterline");
    // Waterline and Roll are separate objects because the depth controller is given the first and
    // the helm the second. Sharing one would have both work on the same transform.
    helm._rollRoot = waterline.AddChild("Roll");
    AddShipBody(unit, waterline, *helm._rollRoot, Tables().upgrades);
    // Must follow AddShipBody, which sets the resizer that is asked here for the front part.
    helm._shipNosePoint = unit.ShipResizer().FrontPart().ShipPart().ForwardConnectionPoint();
    return model;
}

void AddEngineSound(PlayerMoveController& helm) {
    auto& engineSound = helm.Object().AddChild("Engine").Add<MoveSoundFX>();
    engineSound._moveController = helm;
    engineSound._effectSource = AddLoop(engineSound.Object(), sounds::ShipEngine(), 0);
    engineSound._maxVolume = 1;
}

void AddCameraWork(PlayerUnit& unit, PlayerMoveController& helm) {
    SceneObject& root = unit.Object();
    // Dereferenced at once, so the rig must have been made before the ship.
    CameraController& rig = *CameraController::Instance;
    // Set before the next line, which reaches the new component through the unit.
    unit._cameraController = root.Add<PlayerCameraController>();
    unit.CameraController()._cameraController = rig;

    auto& lookAhead = root.Add<PlayerCameraTargetController>();
    lookAhead._cameraTarget = root.AddChild("CameraTarget");
    lookAhead._moveController = helm;
    lookAhead._maxDistance = 90;
    lookAhead._targetChangePositionSpeed = 1.6f;
    // The near and travel views follow a target that can run ahead of the ship, with 90 as its
    // greatest distance.
    for (const CameraType view : {CameraType::NearCamera, CameraType::TravelCamera})
        rig.CameraOf(view).follow = lookAhead._cameraTarget;
    // These two follow the ship itself, so that it keeps its place in the picture whatever the
    // look-ahead target does.
    for (const CameraType view : {CameraType::UpgradeCamera, CameraType::GlobalMapCamera})
        rig.CameraOf(view).follow = root;

    auto& idle = root.Add<IdleStateCameraHandler>();
    idle._unit = unit;
    idle._delayBeforeCameraEnablingSec = 2.5f;
    unit._interstitialOnIdleState = root.Add<ShowInterstitialOnIdleState>();
}

PlayerUnit& BuildShip(SceneObject& root) {
    // It waits off the map for its position loader, so that no save point overwrites the saved position first.
    root.SetPosition(AtHeight(Tables().geography.bounds.Grown(OFF_THE_MAP).Min()));
    auto& unit = root.Add<PlayerUnit>();
    AddHullCollider(root);
    PlayerMoveController& helm = AddHelm(unit);
    // AddBody is an argument, so the whole body is built before FitOutForBattle starts and
    // receives the model.
    FitOutForBattle(unit, AddBody(unit, helm));
    AddShipTrade(unit);
    AddArrowAndArtifactHold(unit);
    AddShipLabels(unit);
    AddShipFeedback(unit);
    AddEngineSound(helm);
    AddCameraWork(unit, helm);
    return unit;
}

}  // namespace

Template<PlayerUnit> PlayerShip() {
    return {"Player", BuildShip};
}

}  // namespace content
