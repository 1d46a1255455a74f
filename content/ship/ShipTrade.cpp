/*
 * Fits a ship with what it needs to earn and spend: a mover for flying objects, a holder
 * amidships, a profit counter and a wallet of three purses, then the labels that tell the player
 * about them. AddShipTrade fills the ship's own fields, and AddShipLabels reads the coin purse
 * back from the ship. So the trade step has to run first, and the hold must exist before the
 * labels do.
 */
#include "content/ship/ShipTrade.h"

#include "content/Layers.h"
#include "content/cargo/Currency.h"
#include "content/hud/Fades.h"
#include "content/widgets/Widgets.h"
#include "core/cargo/ContainersManager.h"
#include "core/cargo/NotEnoughSpaceView.h"
#include "core/currency/ChangedCoinsCounter.h"
#include "core/currency/PlayerCurrencySaveLoader.h"
#include "core/currency/PlayerCurrencyWallet.h"
#include "core/profit/ProfitController.h"
#include "core/transfer/ObjectsMover.h"
#include "presentation/tweens/ScaleTweens.h"
#include "ship/units/PlayerUnit.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Where money and finds leave the ship and land on it.
constexpr Vec3 AMIDSHIPS{0, 16, 0};

ObjectsMover& AddMover(SceneObject& root) {
    auto& mover = root.Add<ObjectsMover>();
    // Both curves end where they began. The path goes 0, 1, 0 and the scale 1, 1.35, 1, so an
    // object lands at the size it left with.
    mover._movingPath = Curve{{{0, 0, 3.6f}, {0.5f, 1}, {1, 0, -3.6f}}};
    mover._scaleChange = Curve{{{0, 1}, {0.5f, 1.35f}, {1, 1}}};
    mover._movingSpeed = 230;
    mover._height = 40;
    // Slow enough that one landing does not hurry the flights behind it.
    mover._speedSmoothing = 0.3f;
    // The slow stretch, 0.35 to 0.65, is centred on 0.5, where the path and the scale both peak.
    mover._startSlowing = 0.35f;
    mover._stopSlowing = 0.65f;
    mover._slowingCoefficient = 0.7f;
    // It adds up with every step: much more, and a short flight hovers beside its slot.
    mover._maxWidthSpread = 0.6f;
    mover._maxHeightSpread = 12;
    return mover;
}

void AddWallet(PlayerUnit& ship) {
    auto& wallet = ship.Object().Add<PlayerCurrencyWallet>();
    // Returns the holder itself and not its place in the list, so the reference stays good when a
    // later purse makes the list grow.
    const auto addPurse = [&](std::string name, CurrencyType type) -> CurrencyHolder& {
        return *wallet._currencyHolders.emplace_back(
            AddCurrencyHolder(ship.Object().AddChild(std::move(name), AMIDSHIPS), type));
    };
    ship._moneyHolder = addPurse("Coin purse", CurrencyType::Coin);
    ship._crystalsHolder = addPurse("Crystal purse", CurrencyType::Crystal);
    // The result is dropped: no field of the ship is set for this purse, and it is reached through
    // the wallet's list.
    addPurse("Parts purse", CurrencyType::ShipPart);

    // These go through the purses just stored on the ship, so they must follow the assignments
    // above.
    ship._coinObjectsHolder = ship.MoneyHolder().CurrencyObjectsHolder();
    ship._crystalObjectsHolder = ship.CrystalsHolder().CurrencyObjectsHolder();
    ship._playerCurrencyWallet = wallet;
    ship.Object().Add<PlayerCurrencySaveLoader>()._playerCurrency = wallet;
}

void AddCoinsLabel(SceneObject& canvas, CurrencyHolder& coins) {
    SceneObject& place = AddElement(canvas, "Coins change", {.offset = {0, 90}}).Object();
    ui::Text& label = AddOutlinedLabel(place, "", Sized(500, 80), 58, palette::GOLD);

    auto& bounce = label.Object().Add<PushScaleTween>();
    bounce._duration = 0.2f;
    bounce._scaleChange = Vec3(0.22f);

    auto& counter = place.Add<ChangedCoinsCounter>();
    counter._coinsCountText = label;
    // Runs from 1 to 1, so the label keeps its full strength for 0.6 s; only the tween below takes
    // it down to 0.
    counter._enableTween = AddFade(label, 1, 1, 0.6f);
    counter._disableTween = AddFade(label, 1, 0, 0.6f);
    counter._pushTween = bounce;
    counter._coinIconCode = COIN_CODE;

    auto& listener = place.Add<CoinsChangeHolder>();
    listener._moneyHolder = coins;
    listener._coinsCounter = counter;
}

void AddNoSpaceLabel(SceneObject& canvas, ContainersManager& hold) {
    SceneObject& place = AddElement(canvas, "Not enough space", {.offset = {0, 170}}).Object();
    ui::Text& label = AddOutlinedLabel(place, "hold is full", Sized(500, 70), 52);
    // The label starts out hidden. Activating it plays the fade, and the end of the fade hides it
    // again, ready for the next time.
    label.Object().SetActive(false);

    TextMeshAlphaTween& fade = AddFade(label, 1, 0, 2);
    fade._playOnEnable = true;
    fade.OnComplete.Add(&label, [&label] { label.Object().SetActive(false); });
    // The view goes on the place and not on the label, because the label is switched off between
    // showings.
    hold.OnHasNoPlaces.Add(&place.Add<NotEnoughSpaceView>(), &NotEnoughSpaceView::Show);
}

}  // namespace

void AddShipTrade(PlayerUnit& ship) {
    SceneObject& root = ship.Object();
    ship._objectsMover = AddMover(root);
    ship._simpleMoveableObjectsHolder = root.AddChild("Amidships", AMIDSHIPS).Add<MoveableObjectHolder>();
    ship._profitController = root.Add<ProfitController>();
    AddWallet(ship);
}

void AddShipLabels(PlayerUnit& ship) {
    SceneObject& canvas = AddWorldCanvas(ship.Object(), "Labels", UP * 30.f);
    canvas.SetLayer(DETAIL_LAYER);
    AddCoinsLabel(canvas, ship.MoneyHolder());
    AddNoSpaceLabel(canvas, ship.ContainerManager());
}

}  // namespace content
