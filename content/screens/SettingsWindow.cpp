/*
 * Builds the settings window with its sound and vibration switches, the HUD button that opens it,
 * and two hidden spots that feed the developer panel's activator. The parts are handed to
 * SettingsMenu through its fields, and opening and closing both go through SetWindowState. A tap
 * on a setting's row reaches the SliderToggle, which SettingsSwitcher also holds along with the
 * row's icon and text. The menu and the activator are captured by reference in the click handlers,
 * so both must live as long as the buttons can be pressed.
 */
#include "content/screens/SettingsWindow.h"

#include "content/widgets/Widgets.h"
#include "engine/system/Application.h"
#include "presentation/debug/DebugModeActivator.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/screen/CanvasBehaviours.h"
#include "presentation/settings/SettingsMenu.h"
#include "presentation/settings/SliderToggle.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/AnchoredTweens.h"
#include "presentation/tweens/FillTweens.h"
#include "presentation/tweens/ScaleTweens.h"

namespace content {

using namespace engine;

namespace {

// Shared by the panel and the hidden spots, so that a spot in the panel's corner is rounded like
// the corner it covers.
constexpr float CORNER_RADIUS = 64;
constexpr float WINDOW_SECONDS = 0.22f;
constexpr float TOGGLE_SECONDS = 0.14f;

game::SliderToggle& AddToggle(SceneObject& row) {
    constexpr Vec2 SIZE{196, 104};
    SceneObject& track = AddBox(row, "Toggle", {ui::RIGHT_EDGE, {-36, 0}, SIZE}, palette::GREY, SIZE.y).Object();
    ui::Image& fill = AddBox(track, "Fill", FILL, palette::GREEN, SIZE.y);
    fill.fill = ui::Image::Fill::Horizontal;
    fill.fillAmount = 0;
    // The area is as long as the handle's travel: 196 - 104 = 92. With the 84 wide knob centred on
    // the handle, that leaves a gap of 10 to the track at either end.
    ui::Element& area = AddElement(track, "HandleArea", Sized(SIZE.x - SIZE.y, 0));
    // Starts at the left end, which goes with the empty fill above.
    SceneObject& handle = AddElement(area.Object(), "Handle", {ui::LEFT}).Object();
    AddPanel(handle, "Knob", Sized(SIZE.y - 20, SIZE.y - 20), SIZE.y).shadowOffset = {0, -4};

    auto& toggle = track.Add<game::SliderToggle>();
    toggle._handleArea = area;
    toggle._fillTween = fill.Object().Add<game::ImageFillAmountTween>();
    toggle._handleTween = handle.Add<game::MoveAnchoredTween>();
    // One duration for both tweens keeps the fill in step with the knob.
    toggle._fillTween->_duration = toggle._handleTween->_duration = TOGGLE_SECONDS;
    toggle._handleTween->_overridePositionAtStart = false;
    return toggle;
}

/// The whole row is the toggle's button.
game::SliderToggle& AddSetting(SceneObject& panel, const std::string& name, const std::string& icon, float top) {
    ui::Image& well = AddBox(panel, name, {ui::TOP, {0, -top}, {740, 176}}, palette::MIST, 40);
    // The row carries the button, so its background has to catch the touches.
    well.blocksTouches = true;
    SceneObject& row = well.Object();

    auto& label = row.Add<game::SettingsSwitcher>();
    label._settingsIcon = AddIcon(row, "", {ui::LEFT, {34, 0}, Vec2(112)});
    // The icon's name is a stem: "sound" gives "sound-on" and "sound-off".
    label._enabledIcon = {icon + "-on"};
    label._disabledIcon = {icon + "-off"};
    label._settingsText = AddLabel(row, name, {ui::LEFT, {178, 0}, {310, 90}}, 62);
    label._settingsText->alignment = ui::LEFT;
    label._enabledColor = palette::INK;
    label._disabledColor = palette::FAINT_INK;
    label._toggle = AddToggle(row);
    row.Add<ui::Button>().OnClick.Add(label._toggle, &game::SliderToggle::SwitchState);
    return *label._toggle;
}

/// White on white.
ui::Button& AddHiddenSpot(SceneObject& panel, std::string name, Vec2 corner) {
    ui::Image& spot = AddBox(panel, std::move(name), {corner, {0, 0}, {200, 130}}, palette::PAPER, CORNER_RADIUS);
    spot.blocksTouches = true;
    return spot.Object().Add<ui::Button>();
}

void AddBackground(game::SettingsMenu& menu) {
    ui::Image& dimmer = AddDimmer(menu.Object());
    auto& fade = dimmer.Object().Add<game::ImageAlphaTween>();
    fade._duration = WINDOW_SECONDS;
    // The dimmer's alpha becomes the fade's goal, and the image itself starts clear.
    fade._endAlpha = std::exchange(dimmer.color.a, 0);
    menu._backgroundImage = dimmer;
    menu._backgroundAlphaTween = fade;
}

SceneObject& AddWindow(game::SettingsMenu& menu) {
    ui::Image& paper = AddPanel(menu.Object(), "SettingsPanel", Sized(840, 740), CORNER_RADIUS);
    // Stops touches on the paper from falling through to the dimmer behind it, whose button closes
    // the window.
    paper.blocksTouches = true;
    // Starts at no size; the tween below has full size as its goal.
    SceneObject& panel = paper.Object().SetLocalScale(Vec3(0));
    auto& grow = panel.Add<game::ChangeScaleTween>();
    grow._duration = WINDOW_SECONDS;
    grow._easeType = Ease::OutCubic;
    grow._targetScale = Vec3(1);
    menu._scaleTween = grow;

    AddLabel(panel, "Settings", {ui::TOP, {0, -50}, {560, 120}}, 88);
    menu._soundsToggle = AddSetting(panel, "Sound", "sound", 210);
    // Rows are 176 high, so this one starts 28 below the first: 414 - (210 + 176). It ends at 590
    // of the panel's 740, which leaves 150 for the hidden spots, 130 high, and the version between
    // them.
    menu._hapticsToggle = AddSetting(panel, "Vibration", "vibration", 414);
    AddLabel(panel, "Tidehaul " + Application->version, {ui::BOTTOM, {0, 46}, {420, 56}}, 38, palette::FAINT_INK);
    return panel;
}

}  // namespace

void MakeSettings(SceneObject& scene, SceneObject& hud, game::DebugModeActivator& developerPanel) {
    auto& menu = AddScreen(scene, "SettingsWindow", WINDOW_ORDER).Add<game::SettingsMenu>();
    AddBackground(menu);
    SceneObject& panel = AddWindow(menu);

    // Shared by the close button and the dimmer, so that either way of closing also resets the
    // developer panel's activator.
    const auto close = [&menu, &developerPanel] {
        menu.SetWindowState(false);
        developerPanel.ResetActivator();
    };
    AddCloseButton(panel, "Close").OnClick.Add(&menu, close);
    menu._backgroundImage->Object().Add<ui::Button>().OnClick.Add(&menu, close);

    // The opener hangs on the HUD and not on the window, so it does not depend on the window being
    // shown.
    SceneObject& safeArea = AddElement(hud, "SafeArea", FILL).Object();
    safeArea.Add<game::RenderZone>();
    ui::Button& opener =
        AddIconButton(safeArea, "SettingsButton", "settings", {ui::TOP_RIGHT, Vec2(-MARGIN), Vec2(132)});
    opener.OnClick.Add(&menu, [&menu] { menu.SetWindowState(true); });
    opener.Object().Add<game::ClearOfMarkers>();

    using Activator = game::DebugModeActivator;
    AddHiddenSpot(panel, "FirstSpot", ui::BOTTOM_LEFT).OnClick.Add(&developerPanel, &Activator::AddTapOnFirstPoint);
    AddHiddenSpot(panel, "SecondSpot", ui::BOTTOM_RIGHT).OnClick.Add(&developerPanel, &Activator::AddTapOnSecondPoint);
}

}  // namespace content
