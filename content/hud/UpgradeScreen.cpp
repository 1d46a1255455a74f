/*
 * Builds the upgrade screen, its opener on the HUD and the camera's fit to the ship.
 * `UpgradeSystemUI` is the hub: the opener and the close button call it, and its enable and
 * disable events switch the touch blocker, the sheet and the cargo list. Each row of the sheet is
 * an `UpgradeButton` whose texts, bar and colours are filled in here. Battle events close the
 * screen and take the opener away through a separate handler, which must exist before the opener
 * is built.
 */
#include "content/hud/UpgradeScreen.h"

#include "content/ship/ShipBody.h"
#include "content/widgets/Widgets.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraController.h"
#include "presentation/hud/ContainerCountsList.h"
#include "presentation/hud/ShipInfo.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/upgrades/UIEventHandler.h"
#include "presentation/upgrades/UpgradeButton.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/hull/ShipResizer.h"
#include "ship/units/PlayerUnit.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float ROW_WIDTH = 944;
/// An empty bar, and a button that cannot be pressed.
constexpr Color WELL = Rgb(0xC9D8E4);
// Shared by the buy button and the offer, so that one lies exactly where the other does.
constexpr Box PRICE_BOX{ui::RIGHT_EDGE, {-22, 5}, {290, 124}};

struct RowLook {
    Upgrade upgrade;
    const char* name;
    const char* icon;
    Color color;
};

/// The tutorial points at the first.
constexpr std::array ROWS{
    RowLook{Upgrade::Length, "Length", "upgrade-length", palette::BLUE},
    RowLook{Upgrade::Height, "Height", "upgrade-height", palette::ORANGE},
    RowLook{Upgrade::Speed, "Speed", "upgrade-speed", Rgb(0xA552E8)},
};

/// Played by the tutorial, to draw the eye.
ScaleLoopTween& AddPulse(SceneObject& object, float scale) {
    auto& pulse = object.Add<ScaleLoopTween>();
    pulse._targetScale = Vec3(scale);
    pulse._duration = 0.45f;
    pulse._easeType = Ease::InOutSine;
    pulse._loopType = LoopType::Yoyo;
    return pulse;
}

EnableObjectByScaleTween& AddAppearance(SceneObject& object) {
    auto& appearance = object.Add<EnableObjectByScaleTween>();
    appearance._duration = 0.22f;
    appearance._easingTypeOnEnable = Ease::OutBack;
    appearance._easingTypeOnDisable = Ease::InQuad;
    return appearance;
}

void AddLevel(UpgradeButton& row, const RowLook& look) {
    SceneObject& card = row.Object();
    AddIcon(AddBox(card, "Badge", {ui::LEFT, {22, 0}, Vec2(132)}, look.color, 32).Object(), look.icon, Inset(14));
    AddLabel(card, look.name, {ui::LEFT, {178, 28}, {230, 64}}, 54).alignment = ui::LEFT;

    SceneObject& level = AddElement(card, "Level", {ui::RIGHT_EDGE, {-340, 26}}).Object();
    AsRow(level, 10);
    AddLabel(level, "lvl", Sized(0, 56), 38, palette::FAINT_INK);
    row._levelText = AddLabel(level, "", Sized(0, 56), 44);
    row._progress = AddBar(card, "Progress", {ui::LEFT, {178, -36}, {426, 34}}, look.color);
    // `AddBar` returns the part that fills; the trough behind it is the image of its parent.
    row._progress->Object().Parent()->Require<ui::Image>().color = WELL;
}

void AddPrice(UpgradeButton& row, const RowLook& look) {
    ui::Button& button = AddButton(row.Object(), fmt::format("Buy {}", look.name), PRICE_BOX, palette::GREEN);
    button.OnClick.Add(&row, &UpgradeButton::OnPressed);
    auto& face = button.face->Require<ui::Image>();
    // `lip` keeps a copy of the shadow colour the button was made with, because the flat look of a
    // button that cannot be pressed overwrites it with `CLEAR`, and it has to come back later.
    button.OnInteractableChanged.Add(&face, [&face, lip = face.shadowColor](bool canBuy) {
        face.color = canBuy ? palette::GREEN : WELL;
        face.shadowColor = canBuy ? lip : CLEAR;
    });

    row._button = button;
    row._moneyText = AddLabel(*button.face, "", Inset(18), 54);
    row._moneyTextParent = face.Element();
    row._baseColor = row._rewardColor = palette::PAPER;
    row._disabledColor = palette::FAINT_INK;

    SceneObject& offer = AddElement(row.Object(), "Offer", PRICE_BOX).Object().SetActive(false);
    row._rewardMoneyText = AddLabel(offer, "", Inset(18), 54);
}

UpgradeButton& AddUpgradeRow(SceneObject& sheet, const RowLook& look) {
    SceneObject& card =
        AddBox(sheet, fmt::format("{} upgrade", look.name), Sized(ROW_WIDTH, 176), palette::MIST, 40).Object();
    AddPulse(card, 1.04f);
    // `AddLevel` and `AddPrice` fill this component's fields and find the card through it, so it
    // has to be added before them.
    auto& row = card.Add<UpgradeButton>();
    row._currentUpgradeType = look.upgrade;
    AddLevel(row, look);
    AddPrice(row, look);
    return row;
}

void AddHeading(SceneObject& sheet) {
    SceneObject& heading = AddElement(sheet, "Heading", Sized(ROW_WIDTH, 112)).Object();
    AddLabel(heading, "Shipyard", {ui::LEFT, {14, 0}, {330, 100}}, 70).alignment = ui::LEFT;

    // Places a caption with its figure above it at the same left edge, and returns the figure,
    // which is what `ShipInfo` gets; the caption stays as it is.
    const auto addFigure = [&](float x, const char* caption) -> ui::Text& {
        AddLabel(heading, caption, {ui::LEFT, {x, -34}, {150, 40}}, 32, palette::FAINT_INK);
        return AddLabel(heading, "", {ui::LEFT, {x, 16}, {150, 64}}, 56);
    };
    auto& info = heading.Add<ShipInfo>();
    info._lengthCountText = addFigure(390, "rows");
    info._heightCountText = addFigure(540, "layers");
    info._totaltCountText = addFigure(705, "capacity");
}

/// Keeps fingers from the stick and the HUD while the screen is open.
void AddTouchBlocker(UpgradeSystemUI& screen) {
    ui::Image& blocker = AddBox(screen.Object(), "Touch blocker", FILL, CLEAR);
    blocker.blocksTouches = true;
    SceneObject& object = blocker.Object().SetActive(false);
    screen.OnScreenEnable.Add(&object, [&object] { object.SetActive(true); });
    screen.OnScreenDisable.Add(&object, [&object] { object.SetActive(false); });
}

void AddSheet(UpgradeSystemUI& screen) {
    ui::Image& panel = AddPanel(screen.Object(), "Shipyard", {ui::BOTTOM, {0, BANNER_HEIGHT + 16}}, 56);
    // Off until the first `OnScreenEnable`. The events come from the screen, on the object above,
    // which is not switched along with the sheet.
    SceneObject& sheet = panel.Object().SetActive(false);
    AsColumn(sheet, 18, Vec2(32));

    AddHeading(sheet);
    // The sheet is a column, so the rows stand in the order of `ROWS`, and the screen's own list
    // has the same order.
    for (const RowLook& look : ROWS) screen._upgradeButtons.emplace_back(AddUpgradeRow(sheet, look));
    AddCloseButton(sheet, "Close").OnClick.Add(&screen, &UpgradeSystemUI::DisableScreen);

    EnableObjectByScaleTween& appearance = AddAppearance(sheet);
    screen.OnScreenEnable.Add(&appearance, &EnableObjectByScaleTween::EnableObject);
    screen.OnScreenDisable.Add(&appearance, &EnableObjectByScaleTween::DisableObject);
}

/// The tutorial switches the button itself, so a battle takes away the element around it.
SceneObject& AddOpener(SceneObject& hud, UpgradeSystemUI& screen, UIEventHandler& battleEvents) {
    SceneObject& opener =
        AddElement(hud, "Upgrades corner", {ui::BOTTOM_RIGHT, {-MARGIN, BANNER_HEIGHT + MARGIN}, Vec2(180)}).Object();
    // Three objects nest here: the corner that is returned, the element that a battle shrinks, and
    // the button. Each can be switched without undoing another, and the button shows only while
    // all three are active.
    ui::Button& button = AddIconButton(AddUnlessInBattle(opener, battleEvents), "Upgrades", "upgrades", FILL);
    button.OnClick.Add(&screen, &UpgradeSystemUI::EnableScreen);
    button.Object().Add<ClearOfMarkers>();
    screen._upgradeMenuButtonScaleTween = AddPulse(button.Object(), 1.18f);
    return opener;
}

/// Keeps the whole ship in the free part of the screen, however long it is and wherever it heads.
void FitViewToShip(VirtualCamera& view, ShipResizer& hull) {
    const auto setSize = [&view](float size) {
        view.lens.orthographicSize = size;
        // The offset grows with the size, so the ship keeps nearly the same place on the screen as
        // the view widens. A ship 100 long gives a size of 40 + 108 = 148 and an offset of 16 -
        // 71.04 = -55.04.
        view.followOffset = {0, 0, 16 - 0.48f * size};
    };
    const auto fittingSize = [&hull] { return 40 + 1.08f * ShipLength(hull.CurrentLengthLevel()); };
    // Set at once for the length the ship has now; only later changes are eased in.
    setSize(fittingSize());
    // Starts from the size the view has at that moment, not from the last target, so an upgrade
    // during a zoom causes no jump. `hull` is held by reference and must outlive this
    // subscription.
    hull.OnValuesChanged.Add(
        &view, [=, &view] { tween::Value(view, view.lens.orthographicSize, fittingSize(), 0.5f, setSize); });
}

}  // namespace

SceneObject& AddUnlessInBattle(SceneObject& parent, UIEventHandler& battleEvents) {
    SceneObject& unlessInBattle = AddElement(parent, "Unless in battle", FILL).Object();
    EnableObjectByScaleTween& appearance = AddAppearance(unlessInBattle);
    battleEvents.OnDiscardButtonsOnBattle.Add(&appearance, &EnableObjectByScaleTween::DisableObject);
    battleEvents.OnEnableButtonsAfterBattle.Add(&appearance, &EnableObjectByScaleTween::EnableObject);
    return unlessInBattle;
}

UpgradeScreen AddUpgradeScreen(SceneObject& scene, SceneObject& hud, ContainerCountsList& cargo) {
    ui::Text::SetNumberedSprites({{"coin"}, {"coin-grey"}});
    auto& screen = AddScreen(scene, "Upgrade screen", WINDOW_ORDER - 1).Add<UpgradeSystemUI>();
    // The blocker goes in before the sheet, so that the sheet's buttons lie over it and can still
    // be pressed.
    AddTouchBlocker(screen);
    AddSheet(screen);
    screen.OnScreenEnable.Add(&cargo, &ContainerCountsList::DisableCounters);
    screen.OnScreenDisable.Add(&cargo, &ContainerCountsList::EnableCounters);
    FitViewToShip(CameraController::Instance->CameraOf(CameraType::UpgradeCamera), PlayerUnit::Instance->ShipResizer());

    auto& battleEvents = screen.Object().Add<UIEventHandler>();
    battleEvents.system = screen;
    battleEvents.OnDiscardUpgradeMenu.Add(&screen, &UpgradeSystemUI::DisableScreen);
    return {screen, battleEvents, AddOpener(hud, screen, battleEvents)};
}

}  // namespace content
