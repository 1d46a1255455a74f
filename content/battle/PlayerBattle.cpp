/*
 * Fits the player's ship for battle from one table row. FitOutForBattle adds health, gun, wake,
 * funnel smoke and death handling in turn, storing the main components in the PlayerUnit so that
 * later steps can fetch them. Health has to come before the death step, which subscribes to it.
 * The hull, its collider, the move controller and the upgrade system must exist beforehand, since
 * they are looked up here and not created. The wreck is a separate set of hull pieces, not the
 * live model.
 */
#include "content/battle/PlayerBattle.h"

#include "content/Palette.h"
#include "content/battle/Damage.h"
#include "content/battle/Guns.h"
#include "content/battle/ShipEffects.h"
#include "content/battle/Sinking.h"
#include "content/effects/Effects.h"
#include "content/ship/HullModules.h"
#include "content/tables/WorldTables.h"
#include "engine/physics/Collider.h"
#include "presentation/tweens/TweenBase.h"
#include "ship/battle/BattleStateController.h"
#include "ship/battle/GunUpgrades.h"
#include "ship/battle/SalvoGun.h"
#include "ship/death/PlayerDeathAnimation.h"
#include "ship/death/PlayerDeathEvents.h"
#include "ship/death/PlayerDeathHandler.h"
#include "ship/death/PlayerPositionLoader.h"
#include "ship/effects/ShipSmokeController.h"
#include "ship/effects/ShipWaterTrailController.h"
#include "ship/health/HealthSystem.h"
#include "ship/health/HealthUpgrades.h"
#include "ship/hull/ShipResizer.h"
#include "ship/movement/BaseMoveController.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int REPAIR_STEPS_A_SECOND = 4;
constexpr Vec3 GUN_SEAT{0, hull::DECK_HEIGHT + 1, 14};

// Goes from one end of the ship to the object of its visible model, so that what is hung there
// belongs to that end and not to the ship's root.
SceneObject& ModelOf(const ShipBase& end) {
    return end.ShipPart().Model().Object();
}

void AddHealth(PlayerUnit& ship, const PlayerBattleRow& row) {
    auto& health = ship.Object().Add<HealthSystem>();
    health._maxHealth = row.health;
    health._regeneration = true;
    health._regenerationDelayStart = row.repairDelay;
    health._regenerationCooldawn = 1.f / REPAIR_STEPS_A_SECOND;
    // Both operands are whole numbers, so the division rounds down. A repair rate of 10 gives 2
    // points per step, or 8 a second; a rate of 3 would give 0 and is raised to 1, or 4 a second.
    health._regenerationHP = std::max(row.repairRate / REPAIR_STEPS_A_SECOND, 1);
    health._damageTrigger = ship.Object().Require<Collider>();
    ship._healthSystem = health;

    auto& upgrades = ship.Object().Add<PlayerHealthUpgradeController>();
    upgrades._healthSystem = health;
    // The upgrade table has a single entry equal to the starting maximum, so the two agree. Change
    // one and the other must follow.
    upgrades._healthUpgrade = MakeAsset(HealthUpgradeData{{{.Healt = row.health}}});

    AddHealthbar(health, UP * 78.f, palette::GREEN);
    AddDamageStages(health, ModelOf(ship.ShipResizer().BackPart()).AddChild("Hearth", {0, hull::DECK_HEIGHT + 8, -19}));
}

// The same gun is handed to the unit, the battle state controller, the upgrade controller and the
// upgrade data. Whoever replaces it must replace it in all four.
void Arm(PlayerUnit& ship, const GunRow& row) {
    SceneObject& root = ship.Object();
    SceneObject& seat = ModelOf(ship.ShipResizer().FrontPart()).AddChild("Gun Seat", GUN_SEAT);
    SalvoGun& gun = AddGun(ship, Side::Player, row, {.centre = root, .seat = seat});
    ship._playerGun = gun;
    root.Add<BattleStateController>()._guns = {gun};

    auto& armoury = root.Add<PlayerGunUpdateController>();
    armoury._gun = gun;
    PlayerGunsData guns;
    guns._guns = {gun};
    armoury._playerGuns = MakeAsset(std::move(guns));
}

// Both effects start slightly inside the hull, 3 short of the bow's tip and 2 short of the stern's
// end. The bow wave is stored first because the wash is tied to it.
void AddWake(PlayerUnit& ship) {
    const ShipResizer& ends = ship.ShipResizer();
    ship._frontTrailController =
        AddBowWave(ends.FrontPart().Object(), FORWARD * (hull::BOW_LENGTH - 3), hull::BEAM, ship);
    AddWash(ends.BackPart().Object(), FORWARD * (2 - hull::STERN_LENGTH), hull::BEAM, ship.FrontTrailController());
}

void AddFunnelSmoke(PlayerUnit& ship) {
    auto& puffs = ship.Object().Add<ShipSmokeController>();
    puffs._moveController = ship.MoveController();
    puffs._upgradeSystem = ship.UpgradeSystem();
    for (const Ref<SceneObject>& cabin : ship.UpgradeSystem()._heightModels) {
        // The number of targets so far doubles as the cabin's index: the first cabin asks for
        // FunnelTop(0), and the append below moves the count on to 1 for the next.
        SceneObject& funnel = cabin->AddChild("Funnel", hull::FunnelTop(int(puffs._smokeTargets.size())));
        puffs._smokeTargets.emplace_back(funnel);

        // A lazy wisp at anchor, and a chain of billows under way.
        ParticleSystem& smoke = AddSmoke(funnel, 11.5f);
        smoke.rate = 2;
        // Each funnel subscribes its own pair of handlers. They hold the smoke by reference, so
        // the funnels must last as long as the move controller can raise these events.
        ship.MoveController().OnStartMoving.Add([&smoke] { smoke.rate = 11; });
        ship.MoveController().OnStoppedMoving.Add([&smoke] { smoke.rate = 2; });
    }
    // Needs at least one entry in _heightModels, as front() on an empty list is undefined.
    puffs._smokeTarget = puffs._smokeTargets.front();
}

/// Any segment may be the one at the break.
ShipPart& MakeTornSegment(SceneObject& object) {
    ShipPart& segment = hull::MakeSegment(object);
    segment.FrontPlug()->SetActive(true);
    segment.BackPlug()->SetActive(true);
    return segment;
}

// Builds the two halves under their own roots, so the animation can move bow and stern
// independently. The cabins are added to the stern piece and go down with it.
PlayerDeathAnimation& AddWreck(PlayerUnit& ship) {
    SceneObject& object = ship.Object().AddChild("Wreck");
    auto& wreck = object.Add<PlayerDeathAnimation>();
    wreck._playerUnit = ship;
    wreck._frontRoot = object.AddChild("Bow Half");
    wreck._backRoot = object.AddChild("Stern Half");
    wreck._frontPart = hull::MakeBow(wreck._frontRoot->AddChild("Bow"));
    wreck._backPart = hull::MakeStern(wreck._backRoot->AddChild("Stern"));
    wreck._cabins = hull::AddCabins(*wreck._backPart);
    wreck._middlePartTemplate = {"Segment", MakeTornSegment};
    wreck._bubbles = AddBlastAndBubbles(object, -PlayerDeathAnimation::PIVOT_HEIGHT);

    // Passed as a function, so the levels are read when it is called and not when the wreck is
    // built. Length level 2 and height level 1 give 45 + 6 + 4 = 55.
    const auto depth = [&size = ship.ShipResizer()] {
        return float(45 + 3 * size.CurrentLengthLevel() + 4 * size.CurrentHeightLevel());
    };
    wreck._animation = object.Add<Animation>();
    wreck._animation->clips = {BreakInTwo(*wreck._frontRoot, *wreck._backRoot, depth)};
    return wreck;
}

void AddDeathAndRevival(PlayerUnit& ship, SceneObject& model) {
    SceneObject& root = ship.Object();
    auto& death = root.Add<PlayerDeathHandler>();
    death._playerUnit = ship;
    death._modelRoot = model;
    death._deathAnimation = AddWreck(ship);
    // Revival waits for the sinking time that pirate wrecks also use, so changing that constant
    // shifts both.
    death._reviveDelay = SINKING_SECONDS;
    death._playerPositionLoader = root.Add<PlayerPositionLoader>();
    death._playerPositionLoader->_playerUnit = ship;

    root.Add<PlayerDeathEventSender>().health = ship.HealthSystem();
    // The camera follows the ship, and should stay on the wreck.
    ship.HealthSystem().OnDeath.Add(&ship.MoveController(), &BaseMoveController::StopMoving);
    AddDeathSound(ship.HealthSystem());
}

}  // namespace

void FitOutForBattle(PlayerUnit& ship, SceneObject& model) {
    const PlayerBattleRow& row = Tables().battle.player;
    AddHealth(ship, row);
    Arm(ship, row.gun);
    AddWake(ship);
    AddFunnelSmoke(ship);
    AddDeathAndRevival(ship, model);
}

}  // namespace content
