/*
 * Builds a converter's tanker offer: a component on the converter that holds the terms, and under
 * it a berth whose TankerLogic ties together the ship, its two routes, the zone alongside and a
 * camera. The converter's buy zone trigger is shared by the offer and the camera, while the zone
 * alongside has a trigger of its own. AddShip has to run before AddZoneAlongside, which subscribes
 * to the move controller that AddShip sets.
 */
#include "content/offers/Tanker.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/battle/ShipEffects.h"
#include "content/effects/Effects.h"
#include "content/offers/TreasureModels.h"
#include "content/sounds/Sounds.h"
#include "content/widgets/Widgets.h"
#include "content/zones/CutScenes.h"
#include "content/zones/Zones.h"
#include "core/ports/PortBuyZone.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/animation/Spline.h"
#include "offers/cargo/ForceConvertButton.h"
#include "offers/tanker/IdleConverterRVShipOffer.h"
#include "offers/tanker/ShipLocalMoving.h"
#include "offers/tanker/TankerLogic.h"
#include "presentation/camera/CutSceneCameras.h"
#include "presentation/camera/NearCameraZone.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "ship/effects/ShipWaterTrailController.h"
#include "world/production/IdleConverter.h"

namespace content {

using namespace engine;
using namespace game;
using treasure::TANKER_DECK;
using treasure::TANKER_SIZE;

namespace {

/// From the middle of the converter's last berth to the tanker's, just off the end of the deck.
constexpr float BERTH_OFFSET = 98;

Spline& AddRoute(SceneObject& berth, std::vector<Vec3> nodes) {
    auto& route = berth.Add<Spline>();
    route.nodes = std::move(nodes);
    return route;
}

/// It comes from the north-east, lies with its bow to the south, and leaves to the south-east.
void AddShip(TankerLogic& tanker) {
    SceneObject& berth = tanker.Object();
    SceneObject& ship =
        AddModel(berth, "Tanker", Shared<treasure::Tanker>()).Object().SetLayer(DETAIL_LAYER).SetActive(false);
    AddShadow(ship, {}, TANKER_SIZE + 14.f);
    // Smoke and hatch are fitted to the model by hand. The funnel stands at z = -70 - 9 = -79 and
    // ends 30 above the deck, so smoke starts 1 above it; the hatch is 1 above the middle tank's
    // cap, which ends at 21. Move them along with the model.
    AddSmoke(ship.AddChild("Smoke", {0, TANKER_DECK + 31, -79}), 10);
    tanker.BarrelInitPosition = ship.AddChild("Hatch", {0, TANKER_DECK + 22, 4});
    tanker.ShipTransform = ship.Add<EnableObjectByScaleTween>();
    tanker.ShipTransform->_duration = 0.7f;

    auto& helm = berth.Add<ShipLocalMoving>();
    helm.target = ship;
    helm.trail = AddBowWave(ship, FORWARD * TANKER_SIZE.y / 2.f, TANKER_SIZE.x);
    helm.DurationInSeconds = 1.8f;
    // The way in ends at the berth's origin and the way out begins there, so the ship does not
    // jump between them. Its first leg out runs 130 straight south, which takes it along the deck
    // before it turns east.
    helm.tripForward = AddRoute(berth, {{250, 0, 420}, {85, 0, 320}, {8, 0, 165}, {0, 0, 0}});
    helm.tripBackward = AddRoute(berth, {{0, 0, 0}, {0, 0, -130}, {110, 0, -290}, {320, 0, -350}});
    helm.rateOverTime = {{{0, 0, 0.4f}, {1, 1, 0.2f}}};
    tanker.moveController = helm;
}

/// Its frame shows only while the tanker is berthed.
void AddZoneAlongside(TankerLogic& tanker) {
    const Zone zone = AddZone(tanker.Object(), "Tanker zone", RIGHT * 100.f, palette::ORANGE);
    AddIcon(zone.sign, "video", Sized(90, 90));
    tanker.zone = zone.object.Add<NearCameraZone>();
    tanker.zone->_playerTrigger = zone.trigger;
    tanker._buttonTarget = tanker.Object().AddChild("Button", {70, 90, 70}).Add<ForceConvertButtonTarget>();

    // The look starts hidden. It is switched on by the end of the ship's straight run and off
    // again by casting off, so both handlers must keep naming the same object.
    SceneObject& look = zone.frame.Object().Parent()->SetActive(false);
    tanker.moveController->OnStraightAnimationEnded.Add(&look, [&look] { look.SetActive(true); });
    tanker.OnCastOff.Add(&look, [&look] { look.SetActive(false); });
    tanker.OnOpenRV.Add(Sounding(sounds::Pop()));
}

void AddCamera(TankerLogic& tanker, PlayerTrigger& trigger) {
    SceneObject& berth = tanker.Object();
    auto& camera = berth.Add<TankerCamera>();
    // The point is given in the berth's space and turned into world space, so the view follows
    // wherever the converter was placed.
    camera._vcam = AddCutSceneView(berth, "Tanker camera", Flat(berth.ToWorld({60, 0, 60})), 560);
    camera._cameraObject = camera._vcam->Object();
    camera._playerTrigger = trigger;
    camera._startDisableDelay = 0.3f;
    camera._disableDelay = 4.5f;
    tanker.tankerCamera = camera;
}

}  // namespace

void AddTanker(IdleConverter& converter, UnlockableObject& condition, const TankerRow& row) {
    PlayerTrigger& buyZone = converter.OutputZone().PlayerTrigger();
    // The zone's world position is brought into the converter's space because the berth hangs
    // below the converter. With the zone at a local x of 120, the berth comes to 120 + 98 = 218.
    const float berthX = converter.Object().ToLocal(buyZone.Object().Position()).x + BERTH_OFFSET;

    auto& offer = converter.Object().AddChild("Tanker offer").Add<IdleConverterRVShipOffer>();
    offer.condition = condition;
    offer.triggerGetZone = buyZone;
    // One count fills all three fields, so the load, the empty places asked for and the reward
    // agree.
    offer._containersToAddByRV = offer.minimumEmptyCount = row.count;
    offer.containersRewards = {{converter.OutputResourceType(), row.count}};
    offer.delay = 0.2f;
    offer.decraseDelayCoef = 0.014f;
    offer.minimalDelay = 0.04f;

    auto& tanker = offer.Object().AddChild("Berth", RIGHT * berthX).Add<TankerLogic>();
    AddShip(tanker);
    AddZoneAlongside(tanker);
    AddCamera(tanker, buyZone);
}

}  // namespace content
