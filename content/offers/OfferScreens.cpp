/*
 * Builds the screen side of the video offers: buttons that follow things in the world, prompts for
 * a player short of coins, and free upgrade buttons. For the world buttons it sets up one spawner
 * per kind, which holds a factory function that builds the marker, its button and the prize row.
 * The rest is built straight away on existing screens, where tweens and click handlers are wired
 * between the new widgets and the game's view components. One orange button with a video icon
 * serves them all, and all but the free upgrades show their prize in a white field beside it.
 */
#include "content/offers/OfferScreens.h"

#include <utility>

#include "content/cargo/Containers.h"
#include "content/cargo/Currency.h"
#include "content/hud/Fades.h"
#include "content/widgets/Widgets.h"
#include "content/zones/Markers.h"
#include "offers/cargo/FillPortButton.h"
#include "offers/cargo/ForceConvertButton.h"
#include "offers/coins/GoldenChestUI.h"
#include "offers/coins/NoCurrencyViews.h"
#include "offers/coins/NoMoneyBoxButtonUI.h"
#include "offers/upgrade/UpgradeShipRvOfferLogicUI.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/tweens/AnchoredTweens.h"
#include "presentation/tweens/RotationTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/upgrades/UpgradeButton.h"
#include "presentation/upgrades/UpgradeSystemUI.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr Vec2 BUTTON_SIZE{380, 128};
constexpr int NO_COINS_REWARD = 500;

ui::Button& AddVideoButton(SceneObject& parent, std::string name, const Box& box) {
    ui::Button& button = AddButton(parent, std::move(name), box, palette::ORANGE);
    AddIcon(*button.face, "video", {ui::LEFT, {18, 2}, Vec2(92)});
    return button;
}

/// Beside the video icon: a white field, with a row in it for what the video gives.
SceneObject& AddPrize(ui::Button& button) {
    // The field measures 244 by 100. Ending 14 short of the button's right edge, it starts at 380
    // - 14 - 244 = 122, which leaves 12 after the icon's end at 18 + 92 = 110. The 136 has to grow
    // with the icon, or the two overlap.
    SceneObject& field =
        AddBox(*button.face, "Field", {ui::RIGHT_EDGE, {-14, 0}, BUTTON_SIZE - Vec2(136, 28)}, palette::PAPER, 28)
            .Object();
    SceneObject& row = AddElement(field, "Prize", {}).Object();
    AsRow(row, 8);
    return row;
}

ui::Button& AddMarkerButton(WorldUIPointer& marker, std::string name) {
    SceneObject& body = AddMarkerBody(marker, BUTTON_SIZE);
    body.Add<KeepInsideScreen>()._margin = MARGIN / 2;
    return AddVideoButton(body, std::move(name), FILL);
}

/// Adds a marker of the given kind and a video button that the marker answers.
template <class Marker>
std::pair<Marker&, ui::Button&> AddPressedMarker(SceneObject& object, std::string name) {
    // The marker comes first because the button's body is built on it, and the click then goes
    // back to the same marker.
    auto& marker = object.Add<Marker>();
    ui::Button& button = AddMarkerButton(marker, std::move(name));
    button.OnClick.Add(&marker, &Marker::OnButtonPressed);
    return {marker, button};
}

ui::Text& AddCoinsText(ui::Button& button) {
    return AddLabel(AddPrize(button), "", Sized(220, 80), 56);
}

/// It takes the cargo's colour, which may be pale.
ui::Text& AddCargoText(SceneObject& prize, float width, float fontSize) {
    ui::Text& text = AddOutlinedLabel(prize, "", Sized(width, 80), fontSize);
    text.outline = 0.05f;
    return text;
}

WorldUIPointer& MakeGoldenChestButton(SceneObject& object) {
    auto [marker, button] = AddPressedMarker<GoldenChestButtonUI>(object, "Golden chest video");
    marker._buttonText = AddCoinsText(button);
    marker._coinCode = COIN_CODE;
    return marker;
}

WorldUIPointer& MakeBoxButton(SceneObject& object) {
    auto& marker = object.Add<NoMoneyBoxButtonUI>();
    // This marker is handed the button itself, so no click handler is added here as
    // AddPressedMarker does for the other kinds.
    marker.btn = AddMarkerButton(marker, "Box video");
    marker.buttonText = AddCoinsText(*marker.btn);
    marker.coinCode = COIN_CODE;
    return marker;
}

FillPortButton& MakeRefillButton(SceneObject& object) {
    auto [marker, button] = AddPressedMarker<FillPortButton>(object, "Refill video");

    SceneObject& prize = AddPrize(button);
    marker._containersDataList = ContainersData();
    marker._containersDataHolderTransform = prize.Require<ui::Element>();
    marker._containerIcon = AddIcon(prize, "", Sized(64, 64));
    marker._countText = AddCargoText(prize, 152, 52);
    return marker;
}

ForceConvertButton& MakeConverterButton(SceneObject& object) {
    auto [marker, button] = AddPressedMarker<ForceConvertButton>(object, "Cargo video");

    SceneObject& prize = AddPrize(button);
    marker._containersDataList = ContainersData();
    marker._outputContainerIcon = AddIcon(prize, "", Sized(76, 76));
    marker._getText = AddCargoText(prize, 0, 66);
    return marker;
}

// The template takes a name and a factory rather than a finished button. `makeButton` is `auto`
// because the factories differ in what they return: the base WorldUIPointer for chests and boxes,
// the concrete marker for refills and converters.
template <class Spawner>
void AddButtonSpawner(SceneObject& screen, std::string name, auto makeButton) {
    ui::Element& area = AddMarkerArea(screen, std::move(name));
    auto& spawner = area.Object().Add<Spawner>();
    spawner._screenRect = area;
    spawner._drawDistance = MARKER_DISTANCE;
    spawner._buttonTemplate = {"Offer", makeButton};
}

MoveAnchoredTween& AddSlide(SceneObject& object, Vec2 to, float seconds, Ease ease) {
    auto& slide = object.Add<MoveAnchoredTween>();
    slide._overridePositionAtStart = false;
    // The start is read once, here, so the element has to be placed before this call; moving it
    // afterwards leaves `_startPosition` as it was.
    slide._startPosition = object.Require<ui::Element>().AnchoredPosition();
    slide._endPosition = to;
    slide._duration = seconds;
    slide._easeType = ease;
    return slide;
}

void AddNoCoinsText(SceneObject& hud) {
    constexpr float FLOAT_SECONDS = 1.6f;
    // Just over the ship, under the name plate of a port it lies at.
    ui::Text& text = AddOutlinedLabel(hud, "Not enough coins", {ui::CENTER, {0, 240}, {900, 100}}, 72, palette::GOLD);
    // Two fades and a slide share this one text. While the text fades out over 1.6 seconds it also
    // rises by 60, from 240 to 300.
    auto& view = text.Object().Add<NoCurrencyTextView>();
    view.enableTween = AddFade(text, 0, 1, 0.2f);
    view.animationTween = AddFade(text, 1, 0, FLOAT_SECONDS);
    view.moveTween = AddSlide(text.Object(), {0, 300}, FLOAT_SECONDS, Ease::InQuad);

    // A new prompt can begin while the last is still floating away. Starting the fade in therefore
    // stops the other two tweens, which would otherwise pull the opacity and the position their
    // own way.
    view.enableTween->OnStart.Add(view.animationTween, &TweenBase::Stop);
    view.enableTween->OnStart.Add(view.moveTween, &TweenBase::Stop);
    // The fade out starts the slide, so the two run side by side for the same time. `view` is
    // itself a reference, so the capture leads to the component and not to a local of this
    // function; it must stay a reference, as the handler runs after the function has returned.
    view.animationTween->OnStart.Add(&view, [&view] { view.moveTween->Execute(true); });
    view.animationTween->OnComplete.Add(&text, [&text] { text.SetEnabled(false); });
}

void AddNoCoinsButton(SceneObject& hud, UpgradeSystemUI& upgradeScreen) {
    constexpr float HEIGHT = -560;
    // Placed wholly off the screen: its right edge lies 380 + MARGIN beyond the screen's, so its
    // left edge is still MARGIN outside. The slide below brings it to MARGIN inside at the same
    // height.
    ui::Button& button =
        AddVideoButton(hud, "Coins video", {ui::RIGHT_EDGE, {BUTTON_SIZE.x + MARGIN, HEIGHT}, BUTTON_SIZE});
    SceneObject& prize = AddPrize(button);
    AddIcon(prize, "coin", Sized(68, 68));

    auto& view = button.Object().Add<NoCurrencyButtonView>();
    view.reward = NO_COINS_REWARD;
    view.uiSystem = upgradeScreen;
    view.costText = AddLabel(prize, "", Sized(0, 80), 60);
    view.enableTween = AddSlide(button.Object(), {-MARGIN, HEIGHT}, 0.3f, Ease::OutCubic);
}

/// "Free", over the price struck out.
ui::Button& AddFreeButton(SceneObject& slot, ui::Text& price) {
    ui::Button& button = AddVideoButton(slot, "Upgrade video", FILL);
    AddOutlinedLabel(*button.face, "FREE", {ui::RIGHT_EDGE, {-16, 22}, {160, 64}}, 54);

    // The row's own price label is moved, not copied, so `_rewardMoneyText` still leads to the
    // price that is shown. Its placing and font size are set anew for the smaller spot, and the
    // strike is its child so that it goes wherever the label goes.
    price.Object().SetParent(button.face.Get(), false);
    price.Element().Place(ui::RIGHT_EDGE, {-16, -30}, {160, 44});
    price.fontSize = 36;
    AddBox(price.Object(), "Strike", Sized(140, 4), WithAlpha(palette::INK, 0.8f), 2)
        .Object()
        .SetLocalEulerAngles({0, 0, 5});
    return button;
}

void AddFreeUpgrade(SceneObject& logic, UpgradeButton& row) {
    // Take the slot before AddFreeButton runs: that call moves the label into the button's face,
    // and its parent would then no longer be the slot.
    SceneObject& slot = *row._rewardMoneyText->Object().Parent();
    ui::Button& button = AddFreeButton(slot, *row._rewardMoneyText);

    // The shrinking sits on the slot and the wiggle on the button inside it, so scale and rotation
    // are driven on separate objects.
    auto& shrink = slot.Add<ChangeScaleTween>();
    shrink._duration = 0.25f;
    shrink._easeType = Ease::InQuad;

    auto& wiggle = button.Object().Add<ShakeRotationEffect>();
    wiggle._delay = 1.2f;
    wiggle._duration = 0.6f;
    wiggle._strength = FORWARD * 6.f;
    wiggle._vibrato = 8;
    wiggle._elasticity = 1;

    // Each row adds its own component to the one shared `logic` object, and ties it to that row's
    // button, slot and tweens.
    auto& offer = logic.Add<UpgradeShipRvOfferLogicUI>();
    offer._currentButton = row;
    offer._rvOfferButton = slot;
    offer._disableButtonTween = shrink;
    offer._buttonMainImage = row._button->face->Require<ui::Image>();
    offer._shakeRotationEffect = wiggle;
    button.OnClick.Add(&offer, &UpgradeShipRvOfferLogicUI::ShowRV);
}

}  // namespace

void AddOfferMarkers(SceneObject& markerScreen) {
    AddButtonSpawner<GoldenChestsWorldUIHandler>(markerScreen, "Golden chest offers", MakeGoldenChestButton);
    AddButtonSpawner<NoMoneyWorldUIHandler>(markerScreen, "Box offers", MakeBoxButton);
    AddButtonSpawner<FillPortWorldUIManager>(markerScreen, "Refill offers", MakeRefillButton);
    AddButtonSpawner<ConverterOffersUIManager>(markerScreen, "Converter offers", MakeConverterButton);
}

void AddNoCoinsPrompts(SceneObject& hud, UpgradeSystemUI& upgradeScreen) {
    AddNoCoinsText(hud);
    AddNoCoinsButton(hud, upgradeScreen);
}

void AddFreeUpgrades(UpgradeSystemUI& upgradeScreen) {
    SceneObject& logic = upgradeScreen.Object().AddChild("Free upgrades");
    logic.Add<UpgradeShipRvOfferLogic>()._upgradeSystemUI = upgradeScreen;
    // Rows are taken as they stand now, so the screen's buttons must exist before this call; a row
    // added later gets no free button.
    for (const auto& row : upgradeScreen.UpgradeButtons()) AddFreeUpgrade(logic, *row);
}

}  // namespace content
