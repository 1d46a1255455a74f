/*
 * Waits until the player's wallet is ready, then listens for failed container purchases and for
 * pay zones that ran dry. An event of the right currency starts a timed wait, and the view's own
 * prompt runs only if the balance has not moved by its end. The button view answers with an offer
 * of money for a video, and the text view with a short animation. The events are shared by the
 * whole game, so each view filters them by its currency.
 */
#include "offers/coins/NoCurrencyViews.h"

#include "core/cargo/ContainersManager.h"
#include "core/currency/CurrencyZones.h"
#include "core/currency/PlayerCurrencyWallet.h"
#include "core/ports/PortBuyZone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "offers/adverts/AdShower.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/AnchoredTweens.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/units/PlayerUnit.h"
#include "world/map/GlobalMapLogic.h"

namespace game {

using namespace engine;

namespace {
constexpr float TEXT_PAUSE = 0.15f;
}

void AbstractNoCurrencyView::Started() {
    RunToCompletion([this] { return AwaitWallet(); });
}

// The holder is fetched before the events are subscribed to, so no handler can run without one.
Routine AbstractNoCurrencyView::AwaitWallet() {
    co_await Until(
        [] { return PlayerUnit::Exists() && PlayerUnit::Instance->PlayerCurrencyWallet().IsInitialization(); });
    holder = PlayerUnit::Instance->PlayerCurrencyWallet().GetCurrencyHolder(currencyType);
    PortBuyZone::OnNotEnoughCurrency->Add(this, [this](CurrencyType type) { OnCurrencyIsOverFromContainers(type); });
    GetCurrencyZone::OnCurrencyIsOver->Add(this, [this](CurrencyType type) { OnCurrencyIsOverFromClouds(type); });
}

void AbstractNoCurrencyView::OnCurrencyIsOverFromContainers(CurrencyType type) {
    // A full hold also stops a purchase, and then money is not what the player lacks.
    if (!IsListeningFor(type) || !PlayerUnit::Instance->ContainerManager().GetEmptyPlace()) return;
    _waitRoutine = Run(PromptIfUnchanged(&AbstractNoCurrencyView::OnCurrencyIsOverFromContainers));
}

void AbstractNoCurrencyView::OnCurrencyIsOverFromClouds(CurrencyType type) {
    if (!IsListeningFor(type)) return;
    _waitRoutine = Run(PromptIfUnchanged(&AbstractNoCurrencyView::OnCurrencyIsOverFromClouds));
}

// Compares two readings of the balance, taken the delay apart. With 40 coins at both ends the
// prompt runs; if flying coins have raised 40 to 55, it does not. The member pointer names a
// virtual method, so the call reaches the derived view's override. While this runs, IsListeningFor
// turns further events away.
Routine AbstractNoCurrencyView::PromptIfUnchanged(Prompt prompt) {
    const int balance = holder->CurrencyCount();
    co_await Seconds(delay);
    if (holder->CurrencyCount() == balance) (this->*prompt)();
}

void NoCurrencyButtonView::Show() {
    isNeedToShow = isShowing = true;
    enableTween->Execute(true);
}

void NoCurrencyButtonView::Close() {
    isShowing = false;
    enableTween->Execute(false);
}

void NoCurrencyButtonView::Created() {
    btn = Object().Get<ui::Button>();
    btn->OnClick.Add(this, &NoCurrencyButtonView::OnButtonClick);
    costText->SetValue(std::to_string(reward));
    uiSystem->OnScreenEnable.Add(this, &NoCurrencyButtonView::OnEnableUI);
    uiSystem->OnScreenDisable.Add(this, &NoCurrencyButtonView::OnDisableUI);
    GlobalMapLogic::OnStateChange->Add(this, &NoCurrencyButtonView::OnMapStateChange);
}

void NoCurrencyButtonView::OnCurrencyIsOverFromClouds() {
    if (isShowing) return;
    // A pending offer is already subscribed, even while the button is hidden, so only a new offer
    // adds the handler. This must come before Show, which sets the flag.
    if (!isNeedToShow) holder->OnMoneyAdded.Add(this, &NoCurrencyButtonView::OnMoneyAdded);
    Show();
}

// Close leaves isNeedToShow set, which is how OnDisableUI knows to bring the button back.
void NoCurrencyButtonView::OnEnableUI() {
    if (isShowing) Close();
}

void NoCurrencyButtonView::OnDisableUI() {
    if (isNeedToShow) Show();
}

void NoCurrencyButtonView::OnButtonClick() {
    AdShower::ShowRV("currency", this, &NoCurrencyButtonView::OnRvClosed);
}

// A failed video leaves the offer standing. After a successful one the need is cleared before the
// money arrives, so a screen that closes later does not bring the button back.
void NoCurrencyButtonView::OnRvClosed(bool isSuccess) {
    if (!isSuccess) return;
    isNeedToShow = false;
    holder->AddMoney(reward);
}

// Ends the offer whatever the money came from, and unsubscribes so that the next offer can
// subscribe again.
void NoCurrencyButtonView::OnMoneyAdded(int) {
    isNeedToShow = false;
    Close();
    holder->OnMoneyAdded.Remove(this, &NoCurrencyButtonView::OnMoneyAdded);
}

void NoCurrencyTextView::Created() {
    text = Object().Get<ui::Text>();
    text->SetEnabled(false);
}

void NoCurrencyTextView::OnCurrencyIsOverFromContainers() {
    // Both kinds of shortage lead here, and one that comes during the animation does not restart
    // it.
    if (!_animationRoutine.IsRunning()) _animationRoutine = Run(Animate());
}

Routine NoCurrencyTextView::Animate() {
    // The position is reset before the text is enabled, so it does not appear where an earlier run
    // left it.
    moveTween->ResetPosition(true);
    text->SetEnabled(true);
    enableTween->Execute(true);
    co_await Until([this] { return enableTween->IsCompleted(); });
    co_await Seconds(TEXT_PAUSE);
    animationTween->Execute(true);
}

}  // namespace game
