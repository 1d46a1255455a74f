/*
 * Builds a pirate zone out of scene objects and wires up the ships in it. MakePirateZone adds the
 * spawner, the ring of buoys and the trigger for the near camera, then calls MakePirate for each
 * entry in the row's ship list. MakePirate stores each part in the EnemyUnit as it goes, and later
 * steps read those parts back from the unit, so their order matters: hull and health first, the
 * bow wave before the wash, loot before death. Sizes and offsets follow from the model, strength
 * from the pirate's row, and leash and base loot from the zone's row.
 */
#include "content/battle/Pirates.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/Palette.h"
#include "content/battle/Damage.h"
#include "content/battle/Guns.h"
#include "content/battle/PirateModels.h"
#include "content/battle/ShipEffects.h"
#include "content/cargo/Flotsam.h"
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "content/tables/WorldTables.h"
#include "content/zones/Zones.h"
#include "core/cargo/ContainerPlaceholder.h"
#include "core/transfer/PickableZone.h"
#include "engine/physics/Collider.h"
#include "presentation/behaviours/Relays.h"
#include "presentation/camera/NearCameraZone.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/WaterObjectTween.h"
#include "ship/effects/EnemyDamagedVFXHandler.h"
#include "ship/effects/ShipWaterTrailController.h"
#include "ship/enemies/DeathRewardController.h"
#include "ship/enemies/EnemyDeathHandler.h"
#include "ship/enemies/EnemyMoveController.h"
#include "ship/enemies/EnemySpawner.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/EnemyUnit.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Of the ring in which a zone's ships wait.
constexpr float ANCHORAGE_RADIUS = 95;

/// A container on a raft, shown larger than life. Nothing of it is there until the container has landed.
ContainerPlaceholder& MakeLootZone(SceneObject& object) {
    object.SetLayer(ZONE_LAYER).SetLocalScale(Vec3(1.7f));
    auto& slot = object.Add<ContainerPlaceholder>();
    auto& zone = object.Add<PickableZone>();
    zone._placeholder = slot;
    zone._isPickable = true;
    auto& reach = object.Add<SphereCollider>();
    reach.SetRadius(18);
    // The trigger starts disabled, so a ship crossing the spot early cannot set it off before
    // OnContainerPlaced enables it.
    reach.SetEnabled(false);

    SceneObject& raft = object.AddChild("Afloat").SetActive(false);
    AddRaft(raft).SetLocalPosition(UP * -0.7f);
    AddSplash(raft, 26).playOnEnable = true;
    AddTwinkle(raft.AddChild("Glints", UP * 8.f), 26).rate = 2;

    // Switched on only now, the trigger also finds a ship that was already lying over the spot.
    slot.OnContainerPlaced.Add([&reach, &raft] {
        reach.SetEnabled(true);
        raft.SetActive(true);
    });
    zone.OnPickedUp.Add([&raft] { raft.SetActive(false); });
    zone.OnPickedUp.Add(Sounding(sounds::Handover()));
    return slot;
}

// One box serves as both the ship's collider and its damage trigger. Width and length come from
// the model, but the height is fixed: 30 centred at 5 reaches from 10 below the waterline to 20
// above it, however tall the ship is.
HealthSystem& AddHull(SceneObject& root, const PirateModel& model, const PirateRow& kind) {
    auto& hull = root.Add<BoxCollider>();
    hull.SetSize({model.size.x, 30, model.size.z});
    hull.SetCenter(UP * 5.f);

    auto& health = root.Add<HealthSystem>();
    health._maxHealth = kind.health;
    health._damageTrigger = hull;
    return health;
}

// Needs the unit's health system to be set already, since the helm subscribes to its OnDeath in
// order to stop a dead ship.
EnemyMoveController& AddHelm(EnemyUnit& unit, SceneObject& rollRoot, const PirateModel& model, const PirateRow& kind) {
    auto& helm = unit.Object().Add<EnemyMoveController>();
    helm._unit = unit;
    helm._moveSpeed = kind.speed;
    helm._acceleration = 1.8f;
    helm._brakingAcceleration = 2.6f;
    // The cast drops the fraction: a model 48 long gives 4, and one shorter than 10 gives 0.
    helm.length = int(model.size.z / 10);
    helm._rotateSpeed = 3.2f;
    helm._decreaseRotationSpeedCoef = 0.14f;
    helm._breakingAngle = 60;
    helm._rotationBreakCoefficient = 0.45f;

    // The roll root is the ship's mesh object and not the unit itself. Plunder, gun seat and
    // hearth hang from it and tilt along, while the shadow and the water effects hang from its
    // parent and stay level.
    helm._rollRoot = rollRoot;
    helm.weight = 1;
    helm._rollMaxAngle = 26;
    helm._rollSpeed = 3;

    helm._shipNosePoint = unit.Object().AddChild("Nose", FORWARD * (model.size.z * 0.4f));
    helm._layerMask = MaskOf(OBSTACLE_LAYER, ENEMY_LAYER, PLAYER_LAYER);
    helm._collisionRadius = model.size.x * 0.8f;
    helm._collisionStoppingCoef = 0.7f;
    helm._collisionSmoothing = 0.1f;

    // Stopping at 72% of the gun's range leaves a margin for the target to move: with a range of
    // 100 the ship halts at 72.
    helm.stopDistance = kind.gun.range * 0.72f;
    unit.HealthSystem().OnDeath.Add(&helm, &EnemyMoveController::StopMoving);
    return helm;
}

// The zone sets the base amounts and the kind of ship multiplies them. With 10 coins and 2
// containers in the zone's row, a ship whose loot is 3 yields 30 coins and 6 containers.
DeathRewardController& AddLoot(EnemyUnit& unit, const PirateRow& kind, const PirateZoneRow& zone) {
    auto& loot = unit.Object().Add<DeathRewardController>();
    loot.healthSystem = unit.HealthSystem();
    loot.zoneTemplate = {"Loot", MakeLootZone};
    loot.containersSpawnRadius = 62;
    loot.currencyRewards = {{CurrencyType::Coin, zone.coins * kind.loot}};
    loot.containersRewards = {{zone.cargo, zone.cargoCount * kind.loot}};
    return loot;
}

/// `body` is all that vanishes when the ship sinks.
void AddDeath(EnemyUnit& unit, SceneObject& body, SceneObject& plunder) {
    SceneObject& root = unit.Object();
    HealthSystem& health = unit.HealthSystem();

    auto& visuals = root.Add<EnemyDamagedVFXHandler>();
    visuals._root = root;
    visuals._modelObject = body;
    visuals._damagedObjects = plunder;
    health.OnDamageApplied.Add(&visuals, &EnemyDamagedVFXHandler::PlayDamagedAnimation);
    // Sinking hides the body, so it is switched on again whenever the root is enabled. Without
    // this a returning ship would stay invisible.
    root.Add<OnEnabledEventSender>().OnEnabled.Add([&body] { body.SetActive(true); });
    AddDeathSound(health);

    auto& switcher = root.Add<EnableObjectByScaleTween>();
    switcher._duration = 0.5f;
    switcher._easingTypeOnEnable = Ease::OutBack;

    auto& death = root.Add<EnemyDeathHandler>();
    // The chained assignments here and on the next line give the unit and the death handler the
    // same component. Keep them paired, or the two would work on different ones.
    death._unitStateSwitcher = unit._enableObjectByScaleTween = switcher;
    death._damageVFX = unit._enemyDamagedVFXHandler = visuals;
    death._healthSystem = health;
    // Copied from the unit at this moment, so AddLoot's result must be stored there before
    // AddDeath runs.
    death._rewardController = unit._deathRewardController;
    unit._deathHandler = death;
}

void MakePirate(SceneObject& root, PirateKind pirateKind, const PirateZoneRow& zone) {
    const PirateRow& kind = Tables().battle.Of(pirateKind);
    const PirateModel& model = ModelOf(pirateKind);
    root.SetLayer(ENEMY_LAYER).SetTag(PIRATE_TAG);
    auto& unit = root.Add<EnemyUnit>();
    // Stored before anything else is fitted, because the helm, healthbar, damage stages, loot and
    // death handling all fetch the health system through the unit.
    unit._healthSystem = AddHull(root, model, kind);

    SceneObject& body = root.AddChild("Model");
    SceneObject& ship = AddModel(body, "Ship", model.ship).Object();
    SceneObject& plunder = AddModel(ship, "Plunder", model.plunder).Object();
    AddShadow(body, {}, Flat(model.size) * Vec2(1.25f, 1));

    EnemyMoveController& helm = AddHelm(unit, ship, model, kind);
    helm.maxDistanceFromStartPoint = zone.leash;
    unit._moveController = unit._enemyMoveController = helm;
    unit._frontTrailController = AddBowWave(body, FORWARD * (model.size.z * 0.45f), model.size.x, unit);
    // The wash takes its unit from the bow wave, which the line above has just stored. Both sit at
    // 45% of the length from the origin, one ahead and one astern.
    AddWash(body, FORWARD * (model.size.z * -0.45f), model.size.x, unit.FrontTrailController());

    // The gun is scaled with the beam: a ship 25 wide carries it at full size, one 50 wide at
    // double size.
    SceneObject& seat = ship.AddChild("Gun Seat", model.gunMount).SetLocalScale(Vec3(model.size.x / 25));
    AddGun(unit, Side::Pirates, kind.gun, {.centre = body, .seat = seat});
    AddHealthbar(unit.HealthSystem(), UP * (model.mastHeight + 26), palette::RED);
    AddDamageStages(unit.HealthSystem(), ship.AddChild("Hearth", {0, model.size.y + 9, model.size.z * -0.36f}));

    unit._deathRewardController = AddLoot(unit, kind, zone);
    AddDeath(unit, body, plunder);
}

/// Black flags mark the leash, so the player can tell where the pirates will give up.
void AddBuoys(SceneObject& zone, float leash) {
    constexpr int COUNT = 10;
    SceneObject& ring = zone.AddChild("Buoys").SetLayer(DETAIL_LAYER);
    for (int i = 0; i < COUNT; ++i) {
        // Ten buoys stand 36 degrees apart, the first straight along +Z, at exactly the distance
        // given to the helm as its limit.
        const Vec3 place = Euler(0, 360.f * float(i) / COUNT, 0) * FORWARD * leash;
        SceneObject& buoy = AddModel(ring, "Buoy", PirateBuoy(), place).Object().SetRotation(NO_ROTATION);
        auto& bobbing = buoy.Add<WaterObjectTween>();
        bobbing.offsetMinPosition = bobbing.offsetMaxPosition = 0.7f;
        bobbing.offsetMinRotation = bobbing.offsetMaxRotation = 7;
    }
}

}  // namespace

void MakePirateZone(SceneObject& object, const PirateZoneRow& row) {
    object.Add<EnemySpawner>().respawnTime = row.respawnSeconds;
    AddBuoys(object, row.leash);
    SceneObject& arena = object.AddChild("Near view");
    arena.Add<NearCameraZone>()._playerTrigger = AddAreaTrigger(arena, Vec2(1.6f * row.leash));
    for (std::size_t i = 0; i < row.ships.size(); ++i) {
        // Ships share the circle evenly: three of them lie at 0, 120 and 240 degrees. An empty
        // list skips the loop, so the division never meets a zero.
        const float bearing = 360.f * float(i) / float(row.ships.size());
        SceneObject& ship = object.AddChild("Pirate", Euler(0, bearing, 0) * FORWARD * ANCHORAGE_RADIUS);
        // Bows to the south, to show their sails to the camera.
        MakePirate(ship.SetRotation(Euler(0, i % 2 ? 215 : 140, 0)), row.ships[i], row);
    }
}

}  // namespace content
