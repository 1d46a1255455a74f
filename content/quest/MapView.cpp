/*
 * Builds the world map and puts ports and pins on it. MakeMap sets up the map logic, the manager
 * that makes labels from a template, the ship's pins, and the screen and HUD button that close and
 * open the map; PutOnMap then adds a label provider to a port. Labels and the ship's pins come in
 * a near and a far form on separate layers, and the two camera masks given to the map logic tell
 * which layer belongs to which zoom. The zoom limits and the canvas scales derive from the same
 * constants, so they change together.
 */
#include "content/quest/MapView.h"

#include "content/Layers.h"
#include "content/cargo/Containers.h"
#include "content/hud/UpgradeScreen.h"
#include "content/tables/WorldTables.h"
#include "content/widgets/Widgets.h"
#include "core/ports/Port.h"
#include "presentation/behaviours/SimpleTimer.h"
#include "presentation/camera/CameraController.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/upgrades/UIEventHandler.h"
#include "ship/units/PlayerUnit.h"
#include "world/map/GlobalMapButtons.h"
#include "world/map/GlobalMapCitiesManager.h"
#include "world/map/GlobalMapCityView.h"
#include "world/map/GlobalMapLogic.h"
#include "world/map/GlobalMapReactors.h"
#include "world/map/UnlockedCityEventSender.h"
#include "world/map/WorldMapInput.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// Orthographic sizes of the map camera. LABEL_BORDER parts the near labels from the far ones, so
// it has to stay between the other two.
constexpr float NEAREST_ZOOM = 1800, LABEL_BORDER = 3000, FARTHEST_ZOOM = 5900;
/// The orthographic size at which one world unit covers one unit of a screen canvas.
constexpr float LIFE_SIZE = DEFAULT_HEIGHT / 2;
// Shared by the button that opens the map and the one that closes it, so both lie at the same
// spot.
constexpr Box MAP_BUTTON{ui::BOTTOM_LEFT, {MARGIN, BANNER_HEIGHT + MARGIN}, Vec2(180)};

// The view widens in proportion to the orthographic size, so a canvas scaled by size / LIFE_SIZE
// looks the same at every zoom. From 1800 to 5900 that scale grows about 3.3 times.
void KeepScreenSize(SceneObject& canvas) {
    auto& scaler = canvas.Add<GlobalMapObjectScaler>();
    scaler.minScale = NEAREST_ZOOM / LIFE_SIZE;
    scaler.maxScale = FARTHEST_ZOOM / LIFE_SIZE;
    canvas.SetLocalScale(Vec3(scaler.minScale));
}

/// One form of a port's label: a canvas of its own, so that those out of view cost nothing.
SceneObject& AddForm(SceneObject& label, int layer) {
    SceneObject& form = AddElement(label, "Form", Sized(600, 600)).Object().SetLayer(layer);
    form.Add<ui::Canvas>([](ui::Canvas& canvas) { canvas.space = ui::Canvas::Space::World; });
    KeepScreenSize(form);
    ui::Image& dot = AddBox(form, "Dot", Sized(36, 36), palette::HULL_RED, 18);
    dot.borderWidth = 7;
    dot.borderColor = palette::PAPER;
    return form;
}

// The icon and both texts are left blank, to be filled in for each cargo. Of the 270 units the
// icon takes 10 to 62, the action 68 to 142, the price 144 to 220 and the coin 226 to 260, so a
// wider text needs a wider row.
GlobalMapCityInfo& BuildTradeRow(SceneObject& object) {
    object.Add<ui::Element>().SetSize({270, 60});
    AddBox(object, "Well", FILL, palette::MIST, 20);
    auto& row = object.Add<GlobalMapCityInfo>();
    row.icon = AddIcon(object, "", {ui::LEFT, {10, 0}, Vec2(52)});
    row.actionText = AddLabel(object, "", {ui::LEFT, {68, 2}, {74, 50}}, 36);
    row.costText = AddLabel(object, "", {ui::RIGHT_EDGE, {-50, 2}, {76, 50}}, 36);
    // The texts take the cargo's colour, which may be pale.
    row.actionText->outline = row.costText->outline = 0.02f;
    row.actionText->outlineColor = row.costText->outlineColor = palette::INK;
    row.actionText->alignment = ui::LEFT;
    row.costText->alignment = ui::RIGHT_EDGE;
    AddIcon(object, "coin", {ui::RIGHT_EDGE, {-10, 0}, Vec2(34)});
    return row;
}

// The pivot is the edge that faces the dot, and the plate is moved off to the opposite side:
// ui::LEFT gives (1, 0) * 26, a plate on the right, and ui::BOTTOM with 150 gives one straight
// above.
SceneObject& AddNamePlate(SceneObject& form, GlobalMapCityView& label, Vec2 pivot, float distance = 26) {
    SceneObject& plate = AddPanel(form, "Plate", Sized(0, 0), 30).Object();
    plate.Require<ui::Element>().SetPivot(pivot).SetAnchoredPosition((ui::CENTER - pivot) * 2.f * distance);
    AsColumn(plate, 6, {14, 10});
    // A label has three plates, so its list ends up with three texts for the one name.
    label.cityTexts.emplace_back(AddLabel(plate, "", Sized(0, 46), 38));
    return plate;
}

// The near form has a single plate, which also takes the trade rows. The far form has one on
// either side of the dot, and the provider's useRightFarPanel tells which of them is wanted.
GlobalMapCityView& BuildCityLabel(SceneObject& object) {
    auto& label = object.Add<GlobalMapCityView>();
    label.containersData = ContainersData();
    label.infoTemplate = {"Trade", BuildTradeRow};
    label.nearView = AddForm(object, NEAR_MAP_LAYER);
    // On a stalk, clear of the town and of a ship that lies there.
    constexpr float STALK = 150;
    // Runs from 14 to 164 above the dot's middle. It starts within the dot's radius of 18 and ends
    // past the plate's lower edge at 150, so no gap shows at either end.
    AddBox(*label.nearView, "Stalk", {.offset = {0, STALK / 2 + 14}, .size = {8, STALK}}, palette::PAPER);
    label.infoParent = AddNamePlate(*label.nearView, label, ui::BOTTOM, STALK);
    label.farView = AddForm(object, FAR_MAP_LAYER);
    label.rightFarPanel = AddNamePlate(*label.farView, label, ui::LEFT);
    label.leftFarPanel = AddNamePlate(*label.farView, label, ui::RIGHT_EDGE);
    return label;
}

GlobalMapLogic& AddMapLogic(SceneObject& object) {
    auto& map = object.Add<GlobalMapLogic>();
    map._mapCamera = CameraController::Instance->CameraOf(CameraType::GlobalMapCamera);
    map._nearMask = MAP_VIEW | MaskOf(NEAR_MAP_LAYER);
    // Far out the landmarks are dropped along with the near labels.
    map._farMask = (MAP_VIEW & ~MaskOf(LANDMARK_LAYER)) | MaskOf(FAR_MAP_LAYER);
    map._zoomMin = NEAREST_ZOOM;
    map._zoomLayerBorder = LABEL_BORDER;
    map._zoomMax = FARTHEST_ZOOM;
    // The sea stays under a finger that drags it.
    map._dragCoefficient = NEAREST_ZOOM / LIFE_SIZE;
    map._zoomCoefficient = 1.2f;
    map._zoomDragSpeed = ZOOM_DRAG_SPEED;

    // The bounds are flat, so their y is the world's z.
    const Rect bounds = Tables().geography.bounds;
    map.minX = bounds.Min().x;
    map.maxX = bounds.Max().x;
    // A little beyond, so that labels at the edge can be brought clear of the screen's.
    map.minZ = bounds.Min().y - 900;
    map.maxZ = bounds.Max().y + 400;
    return map;
}

/// Over the land behind the port, unless the map ends there or that land is only the reef.
bool HasRoomOnTheRight(const SceneObject& port) {
    constexpr float LONGEST_PLATE = 1800;
    const Rect bounds = Tables().geography.bounds;
    // Asked first, so a port in this area gets the right side even close to the map's right edge.
    if (polygon::Contains(Tables().geography.darkSea, Flat(port.Position()))) return true;
    if (port.Position().x > bounds.Max().x - LONGEST_PLATE) return false;
    // A port that faces -X has its land on the right; it must be turned more than 30 degrees from
    // the Z axis to count. Within 1800 of the left edge the heading doesn't matter, as a plate on
    // the left would run off the map.
    return port.Forward().x < -0.5f || port.Position().x < bounds.Min().x + LONGEST_PLATE;
}

// The listener sits on the screen itself, and only the surface below it is switched on and off. On
// the surface it would be inactive just when it has to hear that the map opens.
void AddMapScreen(SceneObject& scene) {
    SceneObject& screen = AddScreen(scene, "MapScreen", MAP_ORDER);
    screen.Add<WorldMapDragHandler>();
    screen.Add<WorldMapZoomInputHandler>();
    ui::Image& surface = AddBox(screen, "MapSurface", FILL, CLEAR);
    // The surface is invisible, but keeps touches from what lies beneath while the map is open.
    surface.blocksTouches = true;
    SceneObject& shown = surface.Object().SetActive(false);
    auto& listener = screen.Add<GlobalMapListener>();
    listener.onEnableMap.Add(&shown, [&shown] { shown.SetActive(true); });
    listener.onDisableMap.Add(&shown, [&shown] { shown.SetActive(false); });

    // At the top, which the counters leave free while the map shows, rather than over the ports along the bottom.
    SceneObject& help = AddBox(shown, "Help", {ui::TOP, {0, -MARGIN}, {780, 96}}, palette::INK, 48).Object();
    AddLabel(help, "Drag to move, pinch or scroll to zoom", Inset(20), 38, palette::PAPER);
    // Once read it would only lie over the labels.
    auto& popUp = help.Add<ChangeScaleTween>();
    // The help is enabled together with the surface, so this tween and the timer start afresh each
    // time the map opens.
    popUp._overrideCurrentScale = popUp._executeOnEnable = true;
    popUp._targetScale = Vec3(1);
    popUp._duration = 0.3f;
    popUp._easeType = Ease::OutBack;
    auto& linger = help.Add<SimpleTimer>();
    // On unscaled time the five seconds pass even if the game is slowed or paused.
    linger._activateOnEnable = linger._unscaledTime = true;
    linger.TargetTimeValue = 5;
    linger.OnTimeEnd.Add(&popUp, [&popUp] { popUp.Execute(false); });
    AddIconButton(shown, "Close", "close", MAP_BUTTON, palette::RED).Object().Add<GlobalMapStateButton>();
}

SceneObject& AddPinCanvas(SceneObject& parent, int layer) {
    SceneObject& canvas = AddWorldCanvas(parent, "MapPin", Vec3(0)).SetLayer(layer);
    KeepScreenSize(canvas);
    return canvas;
}

void PinShip(SceneObject& whereabouts) {
    // Close up the ship itself can be seen, and a pin would cover the label of the port it lies in.
    ui::Image& ring =
        AddBox(AddPinCanvas(whereabouts, NEAR_MAP_LAYER), "Ring", Sized(132, 132), WithAlpha(WHITE, 0.2f), 66);
    ring.borderWidth = 10;
    ring.borderColor = palette::GOLD;

    SceneObject& canvas = AddPinCanvas(whereabouts, FAR_MAP_LAYER);
    // Puts the ship's pin over the ports' labels, whose canvases set no order.
    canvas.Require<ui::Canvas>().sortingOrder = 1;
    // Half of 120 is 60, so the foot of the picture stands 2 above the ship's own position.
    AddIcon(canvas, "ship-pin", {.offset = {0, 62}, .size = Vec2(120)});
}

}  // namespace

void MakeMap(SceneObject& scene, SceneObject& hud, UIEventHandler& battleEvents) {
    GlobalMapLogic& map = AddMapLogic(scene.AddChild("GlobalMap"));
    auto& cities = map.Object().Add<GlobalMapCitiesManager>();
    cities.nearCanvas = map.Object().AddChild("NearLabels");
    cities.farCanvas = map.Object().AddChild("FarLabels");
    cities.cityTemplate = {"PortLabel", BuildCityLabel};
    // Built on the ship's object, so that the pins travel with it.
    PlayerUnit::Instance->Object().Build("Whereabouts", PinShip);
    AddMapScreen(scene);

    SceneObject& corner = AddUnlessInBattle(AddElement(hud, "Map corner", MAP_BUTTON).Object(), battleEvents);
    SceneObject& button = AddIconButton(corner, "Map", "map", FILL).Object();
    // Makes this the button that opens; the Close button leaves the flag at its default.
    button.Add<GlobalMapStateButton>().isEnable = true;
    button.Add<ClearOfMarkers>();
    hud.Add<GlobalMapActivationCanvasHandler>();
    // Hiding the button alone would leave a map open that was already showing when the battle
    // began.
    battleEvents.OnDiscardButtonsOnBattle.Add(&map, [&map] { map.SetMapState(false); });
}

void PutOnMap(Port& port) {
    SceneObject& object = port.Object();
    object.Add<UnlockedCityEventSender>();
    // Laid flat, to be read from above.
    SceneObject& place = object.AddChild("MapLabel").SetRotation(Euler(90, 0, 0));
    // Worked out once from the port's position and heading, so both must be final by now.
    place.Add<GlobalMapCityProvider>().useRightFarPanel = HasRoomOnTheRight(object);
}

// Returns the disc and not the canvas, because the canvas's scale belongs to its scaler. An
// animation of the scale has to go on the disc.
SceneObject& AddMapPin(SceneObject& parent, std::string icon, int layer) {
    SceneObject& disc = AddPanel(AddPinCanvas(parent, layer), "Disc", Sized(96, 96), 48).Object();
    AddIcon(disc, std::move(icon), Inset(11));
    return disc;
}

}  // namespace content
