/*
 * Builds the screen of markers that point at places in the world: stock discs with a timer ring,
 * and name plates. MakeMarkerScreen gives the manager a name and a building function for each
 * kind. Both functions add their marker component first and pass it to AddMarkerBody, which makes
 * the part that pops in and out, and then fill that part and hand its pieces to the marker.
 */
#include "content/zones/Markers.h"

#include "presentation/markers/ContainersPointer.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/markers/PortNameField.h"
#include "presentation/markers/WorldUIHandler.h"
#include "presentation/markers/WorldUIManager.h"
#include "presentation/screen/TimerViews.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "world/map/GlobalMapReactors.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// On a pill that takes no room while the count is hidden.
ui::Text& AddCount(SceneObject& disc) {
    // The box has no size of its own; the row fits it round the count, plus 12 at either end.
    SceneObject& pill = AddBox(disc, "Count", {.offset = {0, -56}}, palette::PAPER, 22).Object();
    AsRow(pill, 0, {12, 0});
    ui::Text& count = AddOutlinedLabel(pill, "", Sized(0, 44), 34);
    count.outline = 0.015f;
    return count;
}

/// A white disc with the cargo's icon, a ring that fills toward the next container, and the count below.
ContainersPointer& MakeStockMarker(SceneObject& object) {
    constexpr float DISC = 84;
    auto& marker = object.Add<ContainersPointer>();
    SceneObject& body = AddMarkerBody(marker, Vec2(DISC));
    SceneObject& disc = AddPanel(body, "Disc", FILL, DISC).Object();
    disc.Add<KeepInsideScreen>()._margin = MARGIN / 2;

    ui::Image& ring = AddBox(disc, "Timer", Inset(3), palette::GREEN, DISC);
    ring.fill = ui::Image::Fill::Radial;
    // Starts empty until the timer fills it.
    ring.fillAmount = 0;
    marker._timerUI = object.Add<TimerUI>();
    marker._timerUI->_image = ring;
    // Covers the middle of the disc below, which leaves a band 10 - 3 = 7 wide showing as the
    // ring.
    AddBox(disc, "Face", Inset(10), palette::PAPER, DISC);

    // A faint copy 3 lower, added before the icon proper so that it lies behind it like a shadow.
    marker._containerIconBack = AddIcon(disc, "", {.offset = {0, -3}, .size = Vec2(54)});
    marker._containerIconBack->color = WithAlpha(palette::INK, 0.25f);
    marker._containerIcon = AddIcon(disc, "", Sized(54, 54));
    marker._countText = AddCount(disc);

    marker._bouncer = disc.Add<PushScaleTween>();
    marker._bouncer->_duration = 0.18f;
    marker._bouncer->_scaleChange = Vec3(0.12f);
    return marker;
}

PortNameField& MakeNamePlate(SceneObject& object) {
    auto& marker = object.Add<PortNameField>();
    SceneObject& body = AddMarkerBody(marker, Vec2(0));
    // Sized by its row, so the plate is as wide as the name needs.
    SceneObject& plate = AddPanel(body, "Plate", Sized(0, 0)).Object();
    AsRow(plate, 0, {30, 10});
    plate.Add<KeepInsideScreen>()._margin = MARGIN / 2;
    marker._nameText = AddLabel(plate, "", Sized(0, 56), 44);
    marker._backgroundRect = body.Require<ui::Element>();
    return marker;
}

}  // namespace

// Shortening by 130 trims 65 at each end, and moving up by 65 puts the whole cut at the bottom: on
// a screen 2160 high the area runs from 130 to 2160.
ui::Element& AddMarkerArea(SceneObject& screen, std::string name) {
    // Above the advert strip, which would hide a marker's lower half.
    return AddElement(screen, std::move(name), FILL)
        .SetSizeDelta({0, -BANNER_HEIGHT})
        .SetAnchoredPosition({0, BANNER_HEIGHT / 2});
}

SceneObject& AddMarkerBody(WorldUIPointer& marker, Vec2 size) {
    marker._rect = marker.Object().Add<ui::Element>();
    // Starts inactive while the marker's own object stays active, so the marker can go on working
    // while its body is hidden.
    SceneObject& body = AddElement(marker.Object(), "Body", {.size = size}).Object().SetActive(false);
    auto& popUp = body.Add<EnableObjectByScaleTween>();
    popUp._duration = 0.22f;
    popUp._easingTypeOnEnable = Ease::OutBack;
    // The marker shows and hides its body through this tween.
    marker._pointerEnabler = popUp;
    return body;
}

SceneObject& MakeMarkerScreen(SceneObject& scene) {
    SceneObject& screen = AddScreen(scene, "Markers", MARKER_ORDER);
    screen.Add<GlobalMapActivationCanvasHandler>();
    screen.Add<WorldUIObject>();

    ui::Element& area = AddMarkerArea(screen, "Port markers");
    auto& manager = area.Object().Add<WorldUIManager>();
    manager._screenRectTransform = area;
    manager._containersPointerTemplate = {"Stock", MakeStockMarker};
    manager._portNameTemplate = {"Port name", MakeNamePlate};
    manager._drawDistance = MARKER_DISTANCE;
    return screen;
}

}  // namespace content
