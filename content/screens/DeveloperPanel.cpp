/*
 * Builds a screen of test tools, one titled row of controls after another. The helpers put a
 * tool's component on a row or a control, give it the fields and dropdowns it reads, and hook
 * buttons to its methods, so that a press acts on the game through that component. The activator
 * that shows and hides the screen sits on the root above it and is returned, so that the caller
 * can wire up a way in.
 */
#include "content/screens/DeveloperPanel.h"

#include "content/adverts/Adverts.h"
#include "content/quest/MapView.h"
#include "content/widgets/Fields.h"
#include "presentation/debug/DebugGivers.h"
#include "presentation/debug/DebugModeActivator.h"
#include "presentation/debug/DebugReadouts.h"
#include "presentation/debug/DebugShortcuts.h"
#include "presentation/debug/ObjectsHider.h"
#include "presentation/screen/CanvasBehaviours.h"
#include "world/map/GlobalMapButtons.h"

namespace content {

using namespace engine;

namespace {

constexpr float WIDTH = 912;
constexpr float ROW_HEIGHT = 120;
constexpr float GAP = 16;

/// A cell of a row that is twelve columns wide.
constexpr Box Columns(float count) {
    // One gap is added before the division and taken off after it, so the gaps come out of the
    // cells: 6 gives 928 * 6 / 12 - 16 = 448, and two such cells with a gap of 16 between them
    // fill 912. Counts that add up to 12 fill a row exactly, whatever the number of cells.
    return Sized((WIDTH + GAP) * count / 12 - GAP, ROW_HEIGHT);
}

// Heading and row both become children of the panel's column, so the heading stands above its row.
// The caller adds both the tool and its controls to the returned row.
SceneObject& AddSection(SceneObject& panel, const std::string& title) {
    AddLabel(panel, title, Sized(WIDTH, 54), 38, palette::FAINT_INK).alignment = ui::BOTTOM_LEFT;
    SceneObject& row = AddElement(panel, title + " tools", {}).Object();
    AsRow(row, GAP);
    return row;
}

// The button goes under the tool's own object, which is the row, and text serves as both its name
// and its label. Action is a template parameter so that a method pointer, called on the tool, and
// a lambda both fit.
template <class Tool, class Action>
void AddAction(Tool& tool, const std::string& text, float columns, Action action, Color color = palette::BLUE) {
    ui::Button& button = AddTextButton(tool.Object(), text, text, Columns(columns), color);
    button.face->GetInChildren<ui::Text>()->fontSize = 40;
    button.OnClick.Add(&tool, action);
}

void AddCurrencyTools(SceneObject& row) {
    auto& adder = row.Add<game::DebugMoneyAdder>();
    adder._inputField = AddInputField(row, "Amount", "1000", Columns(4));
    AddAction(adder, "Coins", 2.5f, &game::DebugMoneyAdder::AddMoney);
    AddAction(adder, "Crystals", 3, &game::DebugMoneyAdder::AddCrystals);
    // AddCurrency needs an argument, which a plain method pointer could not supply, so a lambda
    // passes it.
    AddAction(adder, "Parts", 2.5f, [&adder] { adder.AddCurrency(game::CurrencyType::ShipPart); });
}

void AddCargoTools(SceneObject& row, SceneObject& screen) {
    auto& giver = row.Add<game::DebugResourceGiver>();
    giver._resDropdown = AddDropdown(row, "CargoKind", Columns(4), screen);
    giver._resCountField = AddInputField(row, "CargoCount", "10", Columns(2.5f));
    AddAction(giver, "Load", 3, &game::DebugResourceGiver::AddResources);
    AddAction(giver, "Empty", 2.5f, &game::DebugResourceGiver::ClearPlayerShip, palette::ORANGE);
}

void AddTeleporter(SceneObject& row, SceneObject& screen) {
    auto& teleporter = row.Add<game::DebugTeleporter>();
    teleporter._dropdown = AddDropdown(row, "Destination", Columns(8), screen);
    AddAction(teleporter, "Teleport", 4, &game::DebugTeleporter::TeleportToSelectedPoint);
}

void AddHider(SceneObject& row, SceneObject& screen) {
    auto& hider = row.Add<game::DebugObjectsHider>();
    hider.resDropdown = AddDropdown(row, "ObjectGroup", Columns(8), screen);
    AddAction(hider, "Show / hide", 4, &game::DebugObjectsHider::SwitchState);
}

/// Takes effect on the open map at once, and lasts until the game restarts.
void AddMapTools(SceneObject& row) {
    // Formatted from the constant, so the number first shown follows ZOOM_DRAG_SPEED when that
    // changes.
    ui::InputField& field = AddInputField(row, "PinchPanSpeed", fmt::format("{}", ZOOM_DRAG_SPEED), Columns(4));
    ui::Button& button = AddTextButton(row, "SetPinchPanSpeed", "Pinch pan speed", Columns(8), palette::BLUE);
    button.face->GetInChildren<ui::Text>()->fontSize = 40;
    button.Object().Add<game::GlobalMapCoeffButton>().field = field;
}

void AddProgressTools(SceneObject& row) {
    AddAction(row.Add<game::DebugTutorialDisabler>(), "Finish tutorial", 6,
              &game::DebugTutorialDisabler::DisableTutorial, palette::ORANGE);
    AddAction(row.Add<game::DebugWorldUnlocker>(), "Open all clouds", 6, &game::DebugWorldUnlocker::UnlockWorld,
              palette::ORANGE);
}

void AddAdvertTools(SceneObject& row, SceneObject& testScreen) {
    ui::Button& open = AddTextButton(row, "OpenAdTest", "Advert test screen", Columns(12), palette::BLUE);
    open.face->GetInChildren<ui::Text>()->fontSize = 40;
    open.OnClick.Add(&testScreen, [&testScreen] { testScreen.SetActive(true); });
}

game::DebugLogs& AddConsole(SceneObject& row) {
    ui::Image& glass = AddBox(row, "Console", Sized(WIDTH, 270), palette::INK, 28);
    glass.blocksTouches = true;
    SceneObject& view = AddElement(glass.Object(), "View", Inset(20)).Object();
    view.Add<ui::Mask>();
    ui::Text& lines = AddLabel(view, "", FILL, 28, palette::MIST);
    // Bottom alignment with overflow lets long text grow upwards out of the view, where the mask
    // cuts it, so the last lines stay visible.
    lines.alignment = ui::BOTTOM_LEFT;
    lines.wraps = true;
    lines.fit = ui::Text::Fit::Overflow;

    auto& field = glass.Object().Add<ui::InputField>();
    field.label = lines;
    field.isReadOnly = true;
    // The inset of 20 leaves 270 - 40 = 230 units of height, about 33 for each of seven lines of
    // size 28.
    field.visibleLines = 7;
    return glass.Object().Add<game::DebugLogs>();
}

void AddTitle(SceneObject& panel) {
    SceneObject& title = AddElement(panel, "Title", Sized(WIDTH, 80)).Object();
    AddLabel(title, "Developer", {ui::LEFT, {0, 0}, {0, 80}}, 68);
    title.Add<game::FPSCounter>()._fpsText =
        AddLabel(title, "", {ui::RIGHT_EDGE, {-90, 0}, {200, 60}}, 44, palette::FAINT_INK);
}

}  // namespace

game::DebugModeActivator& MakeDeveloperPanel(SceneObject& scene) {
    // The sorter, the log initializer and the activator go on this root and not on the screen, so
    // they stay active while the screen object is off.
    SceneObject& root = scene.AddChild("DeveloperTools");
    root.Add<game::CanvasOrderSorter>();
    SceneObject& screen = AddScreen(root, "DeveloperScreen", DEVELOPER_ORDER);
    AddDimmer(screen);
    SceneObject& panel = AddPanel(screen, "DeveloperPanel", {}).Object();
    AsColumn(panel, GAP, Vec2(MARGIN));

    // The column stacks its children in the order they are added, so the order of these calls is
    // the order on the panel.
    AddTitle(panel);
    AddCurrencyTools(AddSection(panel, "Currency"));
    AddCargoTools(AddSection(panel, "Cargo"), screen);
    AddTeleporter(AddSection(panel, "Ports"), screen);
    AddHider(AddSection(panel, "Objects"), screen);
    AddMapTools(AddSection(panel, "Map"));
    AddProgressTools(AddSection(panel, "Progress"));
    AddAdvertTools(AddSection(panel, "Adverts"), AddAdTestScreen(scene));
    root.Add<game::DebugLogInitializer>().debugger = AddConsole(AddSection(panel, "Log"));

    auto& activator = root.Add<game::DebugModeActivator>();
    activator._debugScreenObject = screen;
    activator._tapCounts = {3, 2, 3};
    AddCloseButton(panel, "Close").OnClick.Add(&activator, [&activator] { activator.SetScreenState(false); });
    return activator;
}

}  // namespace content
