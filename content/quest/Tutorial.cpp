/*
 * Builds the tutorial as a chain of steps, and the hand on the HUD that points at the upgrade
 * button. MakeTutorial creates the logic and adds the steps through StepList in the order of play;
 * each step is a point in the world with a card on the tutorial's screen. Arrival triggers and a
 * timer call GoNext for some steps, while for cargo and the upgrade an activated point starts a
 * routine of the logic. MakeUpgradePointer stands apart and follows progress by step number, so
 * the order of steps and UPGRADE_STEP must agree.
 */
#include "content/quest/Tutorial.h"

#include "content/Layers.h"
#include "content/Models.h"
#include "content/cargo/ContainerModels.h"
#include "content/effects/Effects.h"
#include "content/effects/Motion.h"
#include "content/hud/UpgradeScreen.h"
#include "content/quest/Artifacts.h"
#include "content/quest/QuestRows.h"
#include "content/quest/SeaModels.h"
#include "content/scenes/PartScene.h"
#include "content/sounds/Sounds.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Zones.h"
#include "core/ports/Port.h"
#include "core/ports/PortBuyZone.h"
#include "core/ports/PortSellZone.h"
#include "core/startup/Installers.h"
#include "presentation/behaviours/SimpleTimer.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/tweens/AnchoredTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/upgrades/UpgradeButton.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/units/PlayerUnit.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudsSaver.h"
#include "world/map/GlobalMapReactors.h"
#include "world/tutorial/TutorialListener.h"
#include "world/tutorial/TutorialLogic.h"
#include "world/tutorial/TutorialPoint.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Where the upgrade comes among the steps of MakeTutorial.
constexpr int UPGRADE_STEP = 6;
/// A little less than a zone's trigger, so that the arrow goes only where letting go will work.
constexpr float RING_INSIDE = 56;

// What a card says. The detail is broken by hand into two lines, which is what the card has room
// for.
struct Hint {
    std::string icon, title, detail;
};

// The icon is placed where the slide starts, so it doesn't jump when the tween begins. The tilt is
// in degrees.
void AddHand(SceneObject& parent, Vec2 from, Vec2 to, float seconds, float tilt) {
    SceneObject& hand =
        AddIcon(parent, "hand", {ui::CENTER, from, Vec2(190)}).Object().SetLocalEulerAngles({0, 0, tilt});
    auto& slide = hand.Add<MoveLoopAnchoredTween>();
    slide.startPosition = from;
    slide.endPosition = to;
    slide.executeOnEnable = true;
    slide._duration = seconds;
    slide._easeType = Ease::InOutSine;
}

/// Inside the ring the arrow would only spin about, and point the player out again.
void RestArrowInside(TutorialPoint& point, float size) {
    PlayerTrigger& inside = AddAreaTrigger(point.Object().AddChild("Inside"), Vec2(size));
    inside.OnTriggerEnterEvent.Add([] { ShowArrow(*PlayerUnit::Instance, false); });
    inside.OnTriggerExitEvent.Add([] { ShowArrow(*PlayerUnit::Instance, true); });
    // A step can end while the ship is still inside, and then no exit would bring the arrow back
    // for the next one.
    point.OnCompleted.Add([] { ShowArrow(*PlayerUnit::Instance, true); });
}

/// Adds steps to a tutorial, each with a card that takes the place of the one before.
class StepList {
public:
    StepList(TutorialLogic& logic, SceneObject& screen) : _logic(logic), _screen(screen) {}

    // Steps are chained through _card: the new point switches off the card of the step before and
    // switches on its own. The old card must therefore be noted before AddCard's result replaces
    // it. The first step finds no card and has nothing to switch off.
    TutorialPoint& Add(std::string name, Vec3 place, const Hint& hint) {
        auto& point = _logic.Object().AddChild(std::move(name), place).Add<TutorialPoint>();
        if (_card) point._disableOnActivated = {_card};
        _card = AddCard(hint);
        point._enableOnActivated = {_card};
        point.OnCompleted.Add(Sounding(sounds::Pop()));

        auto& sender = _logic.Object().Add<TutorialAnalyticsSender>();
        // Copied from the logic now, so the logic must have its saver before the first step is
        // added.
        sender._saver = _logic._cloudsSaver;
        sender._curPoint = point;
        return point;
    }

    /// With a golden ring around the place.
    TutorialPoint& AddMarked(std::string name, Vec3 place, const Hint& hint, float ringScale = 1) {
        TutorialPoint& point = Add(std::move(name), place, hint);
        MeshRenderer& ring = AddModel(point.Object(), "Ring", _ring, UP * 1.5f, Material::Unlit());
        AddTwinkle(ring.Object().SetLayer(DETAIL_LAYER).SetLocalScale(Vec3(ringScale)).AddChild("Twinkle"), 110);
        SpinWhileSeen(ring, 9, UP);
        // The area grows with the ring: a scale of 1.45 gives 56 * 1.45 = 81.2.
        RestArrowInside(point, ringScale * RING_INSIDE);
        return point;
    }

    /// Of the step added last.
    SceneObject& Card() const { return *_card; }

private:
    SceneObject& AddCard(const Hint& hint) const {
        // Hidden until its step is activated. This outer element fills the screen and is what gets
        // switched, so anything else added to it comes and goes with the card but takes no part in
        // the panel's pop-up.
        SceneObject& card = AddElement(_screen, "Hint", FILL).Object().SetActive(false);
        SceneObject& panel = AddPanel(card, "Card", {ui::TOP, {}, {900, 176}}).Object();
        // With the pivot in its middle the panel grows from there and not from its top edge. Its
        // middle is 360 below the top of the screen, so the 176 units of height reach from 272 to
        // 448.
        panel.Require<ui::Element>().SetPivot(ui::CENTER).SetAnchoredPosition({0, -360});
        panel.Add<ClearOfMarkers>();
        SceneObject& disc = AddBox(panel, "Disc", {ui::LEFT, {22, 0}, Vec2(130)}, palette::MIST, 65).Object();
        AddIcon(disc, hint.icon, Inset(18));
        AddLabel(panel, hint.title, {ui::TOP_LEFT, {174, -10}, {710, 64}}, 52).alignment = ui::LEFT;
        const Color soft = Lerp(palette::FAINT_INK, palette::INK, 0.4f);
        AddLabel(panel, hint.detail, {ui::TOP_LEFT, {174, -70}, {710, 88}}, 36, soft).alignment = ui::TOP_LEFT;

        auto& popUp = panel.Add<ChangeScaleTween>();
        // Enabling the card plays this, so it pops up as its step begins.
        popUp._overrideCurrentScale = popUp._executeOnEnable = true;
        popUp._targetScale = Vec3(1);
        popUp._duration = 0.4f;
        popUp._easeType = Ease::OutBack;
        return card;
    }

    TutorialLogic& _logic;
    SceneObject& _screen;
    // The card of the latest step, null before the first. The next Add needs it.
    Ref<SceneObject> _card;
    // Made once and used for the ring of every marked step.
    Asset<Mesh> _ring = models::GoalRing();
};

// The ports must have been built by now, since the name is looked up among the part's contents.
Port& PortNamed(const PartScene& part, const std::string& name) {
    const SceneObject* object = part.contents.FindBelow(name);
    // Something other than a port may bear the name, so the component is checked too.
    if (!object || !object->Get<Port>()) throw TableError("The tutorial needs a port of its own world part: ", name);
    return object->Require<Port>();
}

/// The zones of the first cargo that one port hands out and the other takes.
std::pair<Ref<PortZone>, Ref<PortZone>> FirstRoute(const Port& from, const Port& to) {
    // The order of the supplying port's zones decides. If it hands out A, B and C and the other
    // port takes C and B, the route is B.
    for (const auto& supply : from.Object().GetAllInChildren<PortBuyZone>()) {
        for (const auto& outlet : to.Object().GetAllInChildren<PortSellZone>()) {
            if (supply->ContainerType() == outlet->ContainerType()) return {supply, outlet};
        }
    }
    // Without a common cargo the steps for loading and selling could never be completed, so
    // building stops here.
    throw TableError("The tutorial's ports have no cargo in common: ", from.Object().Name());
}

void EndOnArrival(TutorialLogic& logic, TutorialPoint& point, float reach) {
    AddAreaTrigger(point.Object().AddChild("Reach"), Vec2(reach))
        .OnTriggerEnterEvent.Add(&logic, &TutorialLogic::GoNext);
}

/// Also when the cloud was paid before its step came up. The step lasts while the camera shows the opening.
void EndOnceOpen(TutorialLogic& logic, TutorialPoint& point, CloudPack& cloud) {
    // The timer waits on a child that is switched off. Unlocking the cloud only switches the child
    // on, and GoNext follows when its 3.2 seconds are over.
    auto& timer = point.Object().AddChild("Once open").SetActive(false).Add<SimpleTimer>();
    timer._activateOnEnable = true;
    timer.TargetTimeValue = 3.2f;
    timer.OnTimeEnd.Add(&logic, &TutorialLogic::GoNext);
    cloud.OnUnlocked.Add(&timer, [&timer] { timer.Object().SetActive(true); });
}

void AddSteering(TutorialLogic& logic, StepList& steps, Vec2 mark) {
    TutorialPoint& point = steps.AddMarked(
        "Tutorial: steer", AtHeight(mark),
        {"hand", "Take the helm!", "Touch and drag anywhere to steer.<br>Follow the arrow to the golden ring."});
    // Wider than the inner area of 56 that hides the arrow, so a ship coming from outside ends the
    // step before it gets that far.
    EndOnArrival(logic, point, 110);

    // Hangs on the card of the step just added, so it disappears with it. Card() has to be called
    // before another step is added.
    SceneObject& pad =
        AddBox(steps.Card(), "Pad", {ui::BOTTOM, {0, 430}, Vec2(280)}, WithAlpha(WHITE, 0.3f), 140).Object();
    pad.Require<ui::Image>().borderWidth = 8;
    pad.Require<ui::Image>().borderColor = WHITE;
    // Slides 80 to the right and 110 up, to show the drag that steers.
    AddHand(pad, {45, -75}, {125, 35}, 0.9f, 15);
}

void AddUpgrade(TutorialLogic& logic, StepList& steps) {
    TutorialPoint& point = steps.Add("Tutorial: upgrade", Vec3(0),
                                     {"upgrades", "Upgrade your ship",
                                      "Tap the upgrade button and buy Length.<br>A longer hull carries more cargo."});
    // The step has no place in the world, and its position of zero must not become the arrow's
    // target.
    point._applyTarget = false;
    // Nothing here calls GoNext; activation hands the step over to the logic.
    point.OnActivated.Add(&logic, &TutorialLogic::StartUpgradeTutorial);
    // The upgrade UI is looked up when the step ends, so it needn't exist while the tutorial is
    // being built.
    point.OnCompleted.Add(
        [] { UpgradeSystemUI::Instance->UpgradeButtons().at(0)->Object().Require<ScaleLoopTween>().Stop(); });
}

}  // namespace

void MakeTutorial(const PartScene& part, const TutorialRow& row) {
    auto& logic = part.root.AddChild("Tutorial").Add<TutorialLogic>();
    // Comes before the steps, which pass the saver on to their analytics. The part must already
    // have its CloudsSaver.
    logic._cloudsSaver = part.root.GetInChildren<CloudsSaver>();
    logic.Object().Add<TutorialInstaller>()._tutorialLogic = logic;
    SceneObject& screen = AddScreen(part.root, "TutorialScreen", HUD_ORDER);
    screen.Add<GlobalMapActivationCanvasHandler>();
    logic.OnTutorialCompleted.Add(&screen, [&screen] { screen.SetActive(false); });

    // Both ports come from the table, but the cargo is found from their zones, so the hints and
    // icons follow a change of trade by themselves.
    const auto [supply, outlet] = FirstRoute(PortNamed(part, row.loadAt), PortNamed(part, row.sellAt));
    const std::string cargo = CargoIcon(supply->ContainerType()).name;
    StepList steps(logic, screen);
    // Used for both loading steps. The position is taken once, here, so the port must already
    // stand in its final place. Everything else is captured by reference, which is fine as the
    // lambda is only called within this function.
    const auto addLoading = [&, at = supply->PlayerTrigger().Object().Position()](std::string name, const Hint& hint) {
        steps.AddMarked(std::move(name), at, hint).OnActivated.Add(&logic, &TutorialLogic::StartWaitingForFullCargo);
    };
    // The counterpart for the port that takes the cargo, used for both selling steps.
    const auto addSelling = [&, at = outlet->PlayerTrigger().Object().Position()](std::string name, const Hint& hint) {
        steps.AddMarked(std::move(name), at, hint).OnActivated.Add(&logic, &TutorialLogic::StartWaitingForSoldOut);
    };

    // The calls from here on set the order of play: steer, load, sell, cloud, load, sell, upgrade,
    // sail on.
    AddSteering(logic, steps, row.firstMark);
    addLoading("Tutorial: load", {cargo, "Load cargo at " + row.loadAt,
                                  "Sail onto the frame and let go.<br>Wait there until your hold is full."});
    addSelling("Tutorial: sell", {"coin", "Sell it at " + row.sellAt,
                                  "Follow the arrow up the coast,<br>then let go on the frame to sell it all."});

    // The row names its cloud by its key in the part, so the clouds must be built before the
    // tutorial.
    CloudPack& cloud = *part.clouds.at(row.cloud);
    EndOnceOpen(logic,
                steps.AddMarked("Tutorial: open a cloud", cloud.Object().Position(),
                                {"cloud-open", "Clear the clouds",
                                 "Stop on the frame to pay with coins.<br>Short of coins? Ship another load."},
                                1.45f),
                cloud);

    addLoading("Tutorial: load again",
               {cargo, "Fetch another load", "Back to " + row.loadAt + ": this one will<br>pay for a bigger ship."});
    addSelling("Tutorial: sell again",
               {"coin", "Sell it at " + row.sellAt, "Every port wants different cargo,<br>and pays its own price."});
    // Counted from zero this is step 6. A step added or removed above has to be matched in
    // UPGRADE_STEP, or the hand will show at the wrong time.
    AddUpgrade(logic, steps);

    TutorialPoint& last =
        steps.AddMarked("Tutorial: sail on", PortNamed(part, row.sailOnTo).Object().ToWorld(FORWARD * 260.f),
                        {"map", "Sail on to " + row.sailOnTo,
                         "Earn more, build ports, clear every cloud.<br>The map shows what each port trades."});
    EndOnArrival(logic, last, 160);
    // A restart at this step has hidden the button again.
    last.OnActivated.Add(&logic, &TutorialLogic::EnableUpgradeButton);
    // Comes on top of the pop that each step plays when it is completed.
    last.OnCompleted.Add(Sounding(sounds::Fanfare()));
}

// Needs the finished upgrade screen, since it looks up the buttons that open and close it.
void MakeUpgradePointer(SceneObject& hud, const UpgradeScreen& upgrades) {
    const Vec2 overButton{-MARGIN, BANNER_HEIGHT + MARGIN + 200};
    SceneObject& pointer = AddElement(hud, "UpgradePointer", {ui::BOTTOM_RIGHT, overButton, Vec2(190)}).Object();
    // Only this child is switched, so the pointer and its listener stay active while the hand is
    // hidden.
    SceneObject& shown = AddElement(pointer, "Shown", FILL).Object().SetActive(false);
    // Turned upside down, the hand moves over a stretch of 50 above the button.
    AddHand(shown, {0, 0}, {0, 50}, 0.4f, 180);

    auto& listener = pointer.Add<TutorialListener>();
    // The listener is given the number of the step before the upgrade, 5, which is the second
    // sale.
    listener.step = UPGRADE_STEP - 1;
    // Both events lead to the same result, so the hand also appears when a game starts at this
    // point and not only when play reaches it.
    for (Event<>* arrival : {&listener.onStep, &listener.onStepOnStart})
        arrival->Add(&shown, [&shown] { shown.SetActive(true); });
    listener.onCompleted.Add(&shown, [&shown] { shown.SetActive(false); });

    auto& handler = pointer.Add<ArrowTutorialHandler>();
    handler.buttonOpen = upgrades.opener->GetInChildren<ui::Button>();
    // Found by name, so the upgrade screen must keep an object called Close with a button on it.
    handler.buttonClose = upgrades.screen->Object().FindBelow("Close")->Require<ui::Button>();
    handler.doOnStart = true;
    handler.tween = pointer.Add<MoveAnchoredTween>();
    handler.tween->_overridePositionAtStart = false;
    // Slides in from 400 further right, beyond its place over the button, in a quarter of a
    // second.
    handler.tween->_startPosition = overButton + Vec2(400, 0);
    handler.tween->_endPosition = overButton;
    handler.tween->_duration = 0.25f;
}

}  // namespace content
