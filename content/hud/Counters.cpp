/*
 * Builds the column in the top left corner and the label for profits, out of widgets, game
 * components and tweens. The builders give each component its texts, icons and tweens and
 * subscribe to its events; from then on the components drive what is shown. The column stacks
 * coins, crystals and cargo in the order they are added, so the order of calls in `AddCounters` is
 * the order on the screen.
 */
#include "content/hud/Counters.h"

#include "content/cargo/Containers.h"
#include "content/cargo/Currency.h"
#include "content/hud/Fades.h"
#include "content/widgets/Widgets.h"
#include "core/profit/ProfitView.h"
#include "presentation/hud/ContainerCountsList.h"
#include "presentation/hud/CurrencyWidgets.h"
#include "presentation/markers/KeepInsideScreen.h"
#include "presentation/tweens/AnchoredTweens.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/ScaleTweens.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Makes the object bounce whenever the event is raised.
void BounceOn(Event<>& event, SceneObject& object) {
    auto& bounce = object.Add<PushScaleTween>();
    bounce._duration = 0.2f;
    bounce._scaleChange = Vec3(0.2f);
    event.Add(&bounce, [&bounce] { bounce.Execute(true); });
}

/// A pill with the currency's icon and the balance. Returns the icon.
SceneObject& AddBalance(SceneObject& column, std::string name, CurrencyType type, float height) {
    SceneObject& pill = AddPanel(column, std::move(name), {.anchor = ui::LEFT}, height / 2).Object();
    ui::Stack& row = AsRow(pill, 14, {14, 0});
    row.alignment = ui::LEFT;
    // At least 2.1 times as wide as it is high, 226.8 by 108 for coins, so that a balance of one
    // digit does not shrink the pill.
    row.minSize = {2.1f * height, height};

    SceneObject& icon = AddIcon(pill, CurrencyIcon(type).name, Sized(0.8f * height, 0.8f * height)).Object();
    auto& balance = pill.Add<CurrencyText>();
    balance._currencyType = type;
    balance._text = AddLabel(pill, "0", Sized(0, height), 0.54f * height);
    AddElement(pill, "End", Sized(4, 0));
    BounceOn(balance.OnTextChanged, icon);
    return icon;
}

void AddCrystals(SceneObject& column) {
    // `AddBalance` returns the icon; its parent is the pill, which the hider needs so that icon
    // and number go together.
    SceneObject& pill = *AddBalance(column, "Crystals", CurrencyType::Crystal, 88).Parent();
    auto& hider = pill.Add<CurrencyHider>();
    hider.obj = pill;
    hider.type = CurrencyType::Crystal;
}

ContainersCounter& MakeCargoCounter(SceneObject& object) {
    object.Add<ui::Element>();
    AsRow(object, 14);

    auto& counter = object.Add<ContainersCounter>();
    counter._containerIcon = AddIcon(object, "", Sized(62, 62));
    counter._text = AddLabel(object, "", Sized(0, 62), 48);
    // The counter's events switch its whole object, so the icon and the number come and go as one.
    counter.OnEnabled.Add(&object, [&object] { object.SetActive(true); });
    counter.OnDisabled.Add(&object, [&object] { object.SetActive(false); });
    BounceOn(counter.OnCountChanged, counter._containerIcon->Object());
    return counter;
}

ContainerCountsList& AddCargoList(SceneObject& column) {
    ui::Image& panel = AddPanel(column, "Cargo", {.anchor = ui::TOP_LEFT}, 40);
    ui::Stack& rows = AsColumn(panel.Object(), 10, {22, 16});
    rows.alignment = ui::TOP_LEFT;
    rows.minSize = {176, 0};

    // Inactive until the list raises `OnEnabled`. The list itself sits on the column, so switching
    // the panel off does not switch off the component that has to bring it back.
    auto& appearance = panel.Object().SetActive(false).Add<EnableObjectByScaleTween>();
    appearance._duration = 0.2f;
    appearance._easingTypeOnEnable = Ease::OutBack;

    auto& list = column.Add<ContainerCountsList>();
    list._backImage = panel;
    list._counterTemplate = {"Cargo counter", MakeCargoCounter};
    list._containersDataList = ContainersData();
    list.OnEnabled.Add(&appearance, &EnableObjectByScaleTween::EnableObject);
    list.OnDisabled.Add(&appearance, &EnableObjectByScaleTween::DisableObject);
    return list;
}

}  // namespace

Counters AddCounters(SceneObject& hud) {
    SceneObject& column = AddElement(hud, "Counters", {ui::TOP_LEFT, {MARGIN, -MARGIN}}).Object();
    AsColumn(column, 18).alignment = ui::TOP_LEFT;
    column.Add<ClearOfMarkers>();

    SceneObject& coinIcon = AddBalance(column, "Coins", CurrencyType::Coin, 108);
    AddCrystals(column);
    return {coinIcon, AddCargoList(column)};
}

void AddProfitLabel(SceneObject& hud) {
    ui::Text& label = AddOutlinedLabel(hud, "", Sized(900, 110), 76);

    // Clear of the coins that count up over the ship at the middle of the screen.
    auto& rise = label.Object().Add<MoveAnchoredTween>();
    rise._startPosition = {0, 320};
    rise._endPosition = {0, 460};
    rise._duration = 2;
    rise._easeType = Ease::OutCubic;

    auto& view = label.Object().Add<ProfitView>();
    view.enableDelay = 0.6f;
    view.enableTween = AddFade(label, 0, 1, 0.2f);
    // One tween serves as both, so pausing it under either name stops the same fade. With the
    // fade-in it makes 0.2 + 1.8 = 2 seconds, as long as the rise.
    view.animationTween = view.disableTween = AddFade(label, 1, 0, 1.8f);
    view.moveTween = rise;
    view.positiveProfit = Rgb(0x7DF06E);
    view.negativeProfit = Rgb(0xFF6B5E);
    // A new profit may come while the last one is still fading. The old fade-out is paused first,
    // or both tweens would write the label's alpha at once, and the rise begins together with the
    // fade-in.
    view.enableTween->OnStart.Add(&view, [&view] {
        view.animationTween->Pause();
        view.moveTween->Execute(true);
    });
    view.animationTween->OnComplete.Add(&label, [&label] { label.SetValue(""); });
}

}  // namespace content
