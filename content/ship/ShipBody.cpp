/*
 * Builds what is seen of the player's ship, along with the systems that change it: hull modules,
 * cargo holds, upgrades, collider growth, settling under load and the shadow. AddShipBody runs the
 * steps in order, and each leaves its result in a PlayerUnit field for the next ones. The starting
 * size and the largest size both come from the upgrade table. Modules, holds and sparkle hang
 * below the rolling deck, while the shadow stays outside the waterline.
 */
#include "content/ship/ShipBody.h"

#include "content/Models.h"
#include "content/cargo/Containers.h"
#include "content/effects/Effects.h"
#include "content/ship/HullModules.h"
#include "content/sounds/Sounds.h"
#include "core/cargo/ContainerLayerChanger.h"
#include "core/cargo/ContainersDataSaveLoader.h"
#include "core/cargo/SpecialCargoManager.h"
#include "engine/physics/Collider.h"
#include "presentation/tweens/PositionTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "ship/hull/LengthFollowers.h"
#include "ship/hull/ShipDepthController.h"
#include "ship/hull/ShipResizer.h"
#include "ship/hull/ShipWeightHandler.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int HOLD_COLUMNS = 2;

ShipBase& AsBase(ShipPart& part) {
    // ShipResizer takes its end parts as ShipBase, so the stern and the bow are wrapped; middle
    // segments come from a template of plain ShipPart.
    auto& base = part.Object().Add<ShipBase>();
    base._shipPart = part;
    return base;
}

ShipResizer& AddHull(PlayerUnit& ship, SceneObject& body, const UpgradeTable& upgrades) {
    SceneObject& row = body.AddChild("Modules");
    auto& slide = row.Add<MovePositionBackZTween>();
    slide._duration = 0.4f;
    slide._easeType = Ease::OutQuad;

    auto& resizer = ship.Object().Add<ShipResizer>();
    resizer._unit = ship;
    resizer._partsParent = row;
    resizer._backPartBase = AsBase(hull::MakeStern(row.AddChild("Stern")));
    // The bow starts in front of the segments that the ship begins with. The stern's front is at
    // 0, so three rows of 8 would put the bow at 24.
    resizer._forwardPartBase =
        AsBase(hull::MakeBow(row.AddChild("Bow", FORWARD * hull::SEGMENT_LENGTH * float(upgrades.rows))));
    resizer._middlePartTemplate = hull::SegmentTemplate();
    // Half the length of the middle section at its longest: ten rows would give 8 * 10 / 2 = 40.
    resizer._centerMaxOffset = hull::SEGMENT_LENGTH * float(upgrades.MostRows()) / 2;
    resizer._baseLength = upgrades.rows;
    resizer._baseHeight = upgrades.layers;
    return resizer;
}

void KeepCargoOnTheMap(const ContainersManager& hold) {
    // Slots that are still inactive are included, so they need no further setup when they are
    // switched on.
    for (const auto& slot : hold.Object().GetAllInChildren<ContainerPlaceholder>(Search::IncludeInactive)) {
        slot->Object().Add<ContainerLayerChanger>().holder = slot;
    }
}

void AddHolds(PlayerUnit& ship, SceneObject& body, const UpgradeTable& upgrades) {
    // The first size is what the ship starts with, the second the most that upgrades can give.
    // Only layers and rows grow; the columns stay at two.
    ContainersManager& hold =
        AddContainerGrid(body.AddChild("Hold", UP * hull::DECK_HEIGHT), {HOLD_COLUMNS, upgrades.layers, upgrades.rows},
                         {HOLD_COLUMNS, upgrades.MostLayers(), upgrades.MostRows()});
    hold._needOffset = true;
    KeepCargoOnTheMap(hold);

    // The special hold is a child of the bow's model, so its cargo rides along when the bow slides
    // forward.
    SceneObject& bow = ship.ShipResizer().FrontPart().ShipPart().Model().Object();
    auto& special = bow.AddChild("Special hold", hull::FOREDECK_PAD).Add<SpecialCargoManager>();
    // Lays out the single slot that Child(0) fetches below, so it has to come first.
    LayOutSlots(special, Int3(1), Int3(1));
    // Part of the slot, so that it shows once that is unlocked.
    AddModel(special._parentOfPlaceholders->Child(0), "Pad", hull::Models().pad);
    KeepCargoOnTheMap(special);

    ship._containerManager = hold;
    ship._specialCargoManager = special;
    // Added last, once both managers are stored in the unit that it is given.
    ship.Object().Add<ContainersDataSaveLoader>()._unit = ship;
}

UpgradeSystem& AddUpgrades(PlayerUnit& ship, SceneObject& body, const UpgradeTable& upgrades) {
    ShipPart& stern = ship.ShipResizer().BackPart().ShipPart();
    // On the stern's model, which also holds the cabins, so they stretch together. The change is
    // in height alone, 0.25.
    auto& stretch = stern.Model().Object().Add<PushScaleTween>();
    stretch._duration = 0.5f;
    stretch._scaleChange = {0, 0.25f, 0};
    stretch._bounceCount = 3;
    stretch._elasticity = 0.5f;

    auto& system = ship.Object().Add<UpgradeSystem>();
    system._playerUnit = ship;
    system._specialCargoManager = ship.SpecialCargoManager();
    system._unlockSpecialCargoAtLevel = upgrades.specialCargoLevel;
    // One model for each height level, in order from level 0.
    system._heightModels = hull::AddCabins(stern);
    system._lengthSettings = upgrades.length;
    system._heightSettings = upgrades.height;
    system._speedSettings = upgrades.speed;
    system._pushScaleTween = stretch;
    system.OnUpgradeLevelChanged.Add(&AddSparkle(body.AddChild("Sparkle", UP * 20.f), 70), &ParticleSystem::Play);
    system.OnUpgradeLevelChanged.Add(Sounding(sounds::LevelUp()));
    return system;
}

void GrowCollider(PlayerUnit& ship, const UpgradeTable& upgrades) {
    auto& resizer = ship.Object().Add<PlayerColliderResizer>();
    // Needs the upgrade system, so this runs after AddUpgrades has been stored in the ship.
    resizer.upgradeSystem = ship.UpgradeSystem();
    resizer.lengthSettings = upgrades.length;
    // The collider must already be on the ship's root; it is not made here.
    resizer.boxCollider = ship.Object().Require<BoxCollider>();
    resizer.maxSize = ShipLength(upgrades.MostRows());
}

void SettleUnderLoad(PlayerUnit& ship, SceneObject& waterline) {
    auto& weight = ship.Object().Add<ShipWeightHandler>();
    weight._unit = ship;
    ship._shipWeightHandler = weight;

    auto& depth = ship.Object().Add<ShipDepthController>();
    // The depth follows from the weight, so the weight handler is made first and passed on.
    depth._weightHandler = weight;
    depth._root = waterline;
    depth._maxDepth = 1.5f;
    depth._minDepth = -2;
    depth._duration = 0.5f;
    depth._easeType = Ease::OutBack;
}

void AddHullShadow(ShipResizer& resizer, SceneObject& parent) {
    // Made with no size; the handler below sets its scale when the resizer reports its values.
    SceneObject& shadow = AddShadow(parent, {}, Vec2(0)).Object();
    resizer.OnValuesChanged.Add(&shadow, [&] {
        // The width is fixed at 1.25 * 26 = 32.5, and only the length follows the ship. `shadow`
        // and `resizer` refer to scene objects, not to locals, so the handler can still use them
        // after this function returns.
        shadow.SetLocalScale({1.25f * hull::BEAM, 1, 0.92f * ShipLength(resizer.CurrentLengthLevel())});
    });
}

}  // namespace

void AddShipBody(PlayerUnit& ship, SceneObject& waterline, SceneObject& deck, const UpgradeTable& upgrades) {
    // Comes first, because the holds need the bow, the upgrades need the stern, and the shadow
    // needs the resizer.
    ship._shipResizer = AddHull(ship, deck, upgrades);
    AddHolds(ship, deck, upgrades);
    // Follows AddHolds, which sets the special cargo manager that the upgrade system is given.
    ship._upgradeSystem = AddUpgrades(ship, deck, upgrades);
    GrowCollider(ship, upgrades);
    SettleUnderLoad(ship, waterline);
    // The shadow goes on the waterline's parent, so that it neither sinks with the load nor rolls
    // with the deck.
    AddHullShadow(ship.ShipResizer(), *waterline.Parent());
}

}  // namespace content
