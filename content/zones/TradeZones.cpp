/*
 * Assembles buy and sell zones from a shared template: a frame with its trigger, a tint by cargo
 * type, a storage grid, a stock marker and a price sign. AddTradeZone wires what both kinds have
 * in common, then AddBuyZone may add a spawner with its restock bar and AddSellZone may add a
 * despawner. Those later steps use the container manager, pointer and sign that AddTradeZone has
 * set, so they cannot come earlier.
 */
#include "content/zones/TradeZones.h"

#include "content/Layers.h"
#include "content/cargo/Containers.h"
#include "content/cargo/Currency.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Zones.h"
#include "core/cargo/ContainerDespawner.h"
#include "presentation/behaviours/ContainersTimerUI.h"
#include "presentation/hud/WorldSigns.h"
#include "presentation/markers/ContainerPointerTarget.h"
#include "presentation/markers/ContainersZone.h"
#include "presentation/markers/NeedUpgradeNotification.h"
#include "presentation/screen/TimerViews.h"
#include "presentation/tweens/EnableObjectTweens.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// The marker is a badge on the seaward side of the frame, where it hides neither the stock nor the town.
Vec3 MarkerPosition(const TradePlan& plan) {
    // Steps from the storage toward the zone and 72 units on past its centre (92 / 2 + 26). With
    // the storage at (0, 0, 0) and the zone at (0, 0, 100), the marker stands at (0, 0, 172). Zone
    // and storage must lie apart on the ground plan, or there is no direction to follow.
    return plan.zone + AtHeight(Normalized(Flat(plan.zone - plan.storage))) * (ZONE_SIZE / 2 + 26);
}

void AddPriceSign(PortZone& zone, SceneObject& sign) {
    auto& price = sign.Add<PortZoneTriggerUI>();
    price._portZone = zone;
    price._triggerText = AddOutlinedLabel(sign, "", Sized(180, 110), 42);
    price._coinCode = COIN_CODE;
    // The text for a cost of zero depends on the kind of zone, which the base reference hides,
    // hence the cast.
    price._zeroCostText = dynamic_cast<PortBuyZone*>(&zone) ? "free cargo" : "drop off";
}

void AddStorage(PortZone& zone, const TradePlan& plan) {
    SceneObject& storage = zone.Object().AddChild("Storage", plan.storage).SetLayer(DETAIL_LAYER);
    // The quarter turn makes the rows run along the owner's X axis.
    storage.SetLocalEulerAngles({0, 90, 0}).SetActive(false);
    zone._containersManager = AddContainerGrid(storage, plan.size, plan.largest);

    // A child of the zone rather than of the storage, so the marker is not hidden along with a
    // storage that is still inactive.
    auto& marker = zone.Object().AddChild("Marker", MarkerPosition(plan)).Add<ContainerPointerTarget>();
    marker._portZone = zone;
    marker._containersList = ContainersData();
    marker._showContainersCount = true;
    zone._pointerTarget = marker;
}

void AddTooShortNotice(const Zone& frame) {
    SceneObject& bubble =
        AddPanel(AddSign(frame.object, {}), "Notice", {.offset = {0, 130}, .size = {340, 110}}, 28).Object();
    AddLabel(bubble, "Upgrade your ship's length\nto carry this cargo", Inset(14), 32);
    // The panel is switched off, not the sign's canvas, which must stay active. The tween added to
    // the panel below brings it into view.
    bubble.SetActive(false);

    auto& notice = frame.object.Add<NeedUpgradeNotification>();
    notice._playerTrigger = frame.trigger;
    notice._scaleTween = bubble.Add<EnableObjectByScaleTween>();
    notice._scaleTween->_duration = 0.25f;
}

/// Under the price of a zone that has run dry: a bar that fills toward the next container.
void AddRestockBar(PortBuyZone& zone) {
    // Finds the sign by its price view, so AddPriceSign must have run. Inactive objects are
    // searched as well, because the zone may be closed at this time.
    SceneObject& sign = zone.Object().GetInChildren<PortZoneTriggerUI>(Search::IncludeInactive)->Object();
    ui::Image& fill = AddBar(sign, "Restock", {.offset = {0, -66}, .size = {130, 26}}, palette::GREEN);
    // The tween goes on the bar's root, the parent of the fill, so that background and fill pop up
    // together.
    auto& popUp = fill.Object().Parent()->SetActive(false).Add<EnableObjectByScaleTween>();
    popUp._duration = 0.12f;

    auto& view = zone.Object().Add<ContainersTimerUI>();
    view._timerUI = fill.Object().Add<TimerUI>();
    view._timerUI->_image = fill;
    view.OnTimerStart.Add(&popUp, &EnableObjectByScaleTween::EnableObject);
    view.OnTimerStop.Add(&popUp, &EnableObjectByScaleTween::DisableObject);
    // A container that lands hides the bar too, without waiting for the timer to stop.
    zone.ContainerManager().OnContainerPlaced.Add(&popUp, &EnableObjectByScaleTween::DisableObject);
    // Comes last, so that the listeners are in place before the view gets its pointer. AddBuyZone
    // has set that pointer's timer by then.
    view.Setup(zone.Pointer());
}

template <class TradeZone>
TradeZone& AddTradeZone(SceneObject& owner, const TradePlan& plan, std::string_view verb) {
    SceneObject& object = owner.AddChild(fmt::format("{} zone", NameOf(plan.type)));
    const Zone frame =
        AddZone(object, fmt::format("{} {} {}", owner.Name(), verb, NameOf(plan.type)), plan.zone, WHITE);

    // The frame is made white and handed to this component, which holds the container data to
    // colour it by.
    auto& tint = object.Add<ContainersZone>();
    tint._containersData = ContainersData();
    tint._sprite = frame.frame;

    auto& zone = object.Add<TradeZone>();
    // It may open under a ship that has just paid for the building, and must not then wait for that ship to leave.
    frame.trigger._triggerUnitOnEnable = true;
    zone._trigger = frame.trigger;
    zone._containerZone = tint;
    zone._containerType = plan.type;
    zone._cost = plan.cost;
    zone._delayBeforeStart = 0.3f;
    zone._delay = 0.22f;
    zone._decraseDelayCoef = 0.016f;
    zone._minimalDelay = 0.012f;

    AddStorage(zone, plan);
    AddPriceSign(zone, frame.sign);
    // Only a zone that sells Special cargo to the ship can meet one that is too short, so sell
    // zones get no notice.
    if (plan.type == ContainerTypes::Special && std::is_same_v<TradeZone, PortBuyZone>) AddTooShortNotice(frame);
    return zone;
}

}  // namespace

PortBuyZone& AddBuyZone(SceneObject& owner, const TradePlan& plan, float refillSeconds) {
    auto& zone = AddTradeZone<PortBuyZone>(owner, plan, "buy");
    if (refillSeconds > 0) {
        zone._spawner = AddSpawner(zone.ContainerManager(), plan.type, refillSeconds);
        // The marker and the spawner share one timer. It must be set before AddRestockBar, which
        // passes the pointer on.
        zone.Pointer()._timer = zone._spawner->_timer;
        AddRestockBar(zone);
    }
    return zone;
}

PortSellZone& AddSellZone(SceneObject& owner, const TradePlan& plan, bool isEndless) {
    auto& zone = AddTradeZone<PortSellZone>(owner, plan, "sell");
    zone._lastIsInfinite = isEndless;
    // With no limit to fill, a count would tell nothing, and the despawner makes room for further
    // deliveries.
    if (isEndless) {
        zone.Pointer()._showContainersCount = false;
        zone.ContainerManager().Object().Add<ContainerDespawner>()._manager = zone.ContainerManager();
    }
    return zone;
}

}  // namespace content
