/*
 * Runs a coin box from its fall to its end. The box is filled from outside, opens for the ship
 * once it has landed, and asks for a video when its button is pressed. A watched video starts the
 * transfer to the ship, and the box is hidden when its holder is empty. If no transfer has begun
 * when the delay ends, it sinks instead. Both endings set inProgress, which freezes the lid and
 * the button.
 */
#include "offers/coins/NoMoneyBoxLogic.h"

#include "core/currency/ClampedToInt.h"
#include "core/currency/CurrencyHolder.h"
#include "core/currency/CurrencyZones.h"
#include "core/currency/OwedCurrency.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/save/GameSaver.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/adverts/AdShower.h"
#include "presentation/behaviours/LegacyAnimationController.h"
#include "presentation/markers/OfferButtonSpawners.h"
#include "presentation/markers/WorldUIPointerTarget.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/PositionTweens.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {
constexpr int CLOSING_CLIP = 0, OPENING_CLIP = 1;
}

void NoMoneyBoxLogic::SetCoinsCount(float count) {
    // The fraction is dropped, so 187.5 becomes 187. The cast goes through 64 bits because
    // converting a float beyond the range of int straight to int is undefined.
    coinsCount = ClampedToInt(std::int64_t(count));
    currencyHolder->ForceSetMoney(coinsCount);
    // Comes last because the button reads the count when it is set up.
    NoMoneyWorldUIHandler::Instance->SetupPointer(*this);
}

void NoMoneyBoxLogic::GetCoins() {
    if (!player || _isEarned) return;
    needToGetCoins = true;
    AdShower::ShowRV("NoMoneyBox", this, &NoMoneyBoxLogic::OnRvClosed);
}

void NoMoneyBoxLogic::Started() {
    // Until the video is earned the box owes nothing; after that it owes what the zone has not yet
    // paid.
    OwedCurrency::Add(*this, addCurrencyZone->Type(), [this] { return _isEarned ? addCurrencyZone->Rest() : 0; });
    downTween->OnComplete.Add(this, &NoMoneyBoxLogic::OnDownTweenComplete);
    playerTrigger->OnTriggerEnterEvent.Add(this, &NoMoneyBoxLogic::OnOpen);
    playerTrigger->OnTriggerExitEvent.Add(this, &NoMoneyBoxLogic::OnClose);
    After(WATER_DISABLE_DELAY, [this] { SinkIfLeftAlone(); });
}

void NoMoneyBoxLogic::LandFlights() {
    if (_isEarned) addCurrencyZone->CreditRestAtOnce();
}

// While the box is still falling this only notes the ship and keeps the button target hidden. The
// end of the fall calls it again with the stored ship, and then the lid opens.
void NoMoneyBoxLogic::OnOpen(Ref<PlayerUnit> ship) {
    if (inProgress) return;
    player = ship;
    isOpened = true;
    buttonTarget->IsVisible = downTween->IsCompleted();
    if (downTween->IsCompleted()) anim->PlayAnimation(OPENING_CLIP);
}

void NoMoneyBoxLogic::OnClose(PlayerUnit&) {
    if (inProgress) return;
    isOpened = buttonTarget->IsVisible = false;
    anim->PlayAnimation(CLOSING_CLIP);
}

void NoMoneyBoxLogic::OnRvClosed(bool isSuccessed) {
    // The flag lets one request pay once, so a repeated callback does nothing.
    if (!isSuccessed || !needToGetCoins) return;
    needToGetCoins = false;
    if (!player) return;

    addCurrencyZone->StartLoading(*player);
    AnalyticEventsSender::OnNoMoneyBoxUsed();
    // Must be set before the save below, since the owed amount is reported as 0 until _isEarned is
    // true.
    inProgress = _isEarned = true;
    // From now on the saved balance counts what the box still holds.
    GameSaver::SaveChanged();
    Run(HideOnceEmpty());
}

void NoMoneyBoxLogic::SinkIfLeftAlone() {
    // The exchange tests and claims the box in one step: a box that is paying out is left alone,
    // and any other can no longer open or close.
    if (std::exchange(inProgress, true)) return;
    buttonTarget->IsVisible = false;
    waterDisableTween->Execute(true);
}

Routine NoMoneyBoxLogic::HideOnceEmpty() {
    co_await While([this] { return currencyHolder->CurrencyCount() > 0; });
    disableTween->DisableObject();
}

}  // namespace game
