/*
 * Carries a chest from the ship's approach to its disappearance. Entering the trigger opens the
 * lid and shows the button, GetCoins asks for the video, and a successful result raises the price
 * of coming clouds, starts the payout and saves the chest as used. A routine then waits for the
 * currency holder to run dry and hides the object. _isUsed is what the save keeps, while
 * _inProgress marks a payout begun in this session.
 */
#include "offers/coins/GoldenChestLogic.h"

#include "core/currency/ClampedToInt.h"
#include "core/currency/CurrencyHolder.h"
#include "core/currency/CurrencyZones.h"
#include "core/currency/OwedCurrency.h"
#include "core/loaders/ResourceLoader.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/save/GameSaver.h"
#include "core/save/UniqueObjectID.h"
#include "core/startup/GameStateController.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/animation/Animation.h"
#include "offers/adverts/AdShower.h"
#include "presentation/markers/OfferButtonSpawners.h"
#include "presentation/markers/WorldUIPointerTarget.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "ship/units/PlayerUnit.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/GlobalCloudsList.h"

namespace game {

using namespace engine;

const std::string& GoldenChestLogic::ID() const {
    return _uniqueId->Value();
}

void GoldenChestLogic::Open(PlayerUnit& pl) {
    // OnRvClosed resets _isOpened when the payout begins, so _inProgress is needed to keep the lid
    // from opening again.
    if (IsLocked() || _inProgress || _isOpened) return;
    _curUnit = pl;
    TurnLid(true);
}

void GoldenChestLogic::Close(PlayerUnit&) {
    if (!IsLocked() && _isOpened) TurnLid(false);
}

void GoldenChestLogic::GetCoins() {
    // The button can still be pressed while it shrinks away.
    if (!_curUnit || _isUsed) return;
    // Stands for one payout: OnRvClosed clears it on success, so a repeated result pays nothing.
    _needToGetCoins = true;
    AdShower::ShowRV("currency", this, &GoldenChestLogic::OnRvClosed);
}

void GoldenChestLogic::SetCoinsCount(int newCount) {
    _coinsCount = newCount;
    _currencyHolder->ForceSetMoney(newCount);
    OnCoinsCountChanged.Raise();
}

void GoldenChestLogic::SaveData() {
    GameSaver::Save().ChestsObjectData.FindOrAdd({ID()}).IsEnabled = !_isUsed;
    GameSaver::SaveChanged();
}

void GoldenChestLogic::Created() {
    UnlockableObject::Created();
    // IsLocked reads the active state of this same object, so hiding it also locks the chest.
    if (Clouds() && !Clouds()->IsUnlocked()) _chestBase->SetActive(false);
    LoadData();
    _currencyHolder->ForceSetMoney(_coinsCount);
    // Marked used when the video pays, it owes the player whatever it has not paid out yet.
    OwedCurrency::Add(*this, _addCurrencyZone->Type(), [this] { return _inProgress ? _addCurrencyZone->Rest() : 0; });
    _playerTrigger->OnTriggerEnterEvent.Add(this, &GoldenChestLogic::Open);
    _playerTrigger->OnTriggerExitEvent.Add(this, &GoldenChestLogic::Close);
}

void GoldenChestLogic::Started() {
    UnlockableObject::Started();
    RunToCompletion([this] { return AskForButton(); });
}

void GoldenChestLogic::LandFlights() {
    if (_inProgress) _addCurrencyZone->CreditRestAtOnce();
}

void GoldenChestLogic::OnCloudUnlocked(CloudPack& pack) {
    UnlockableObject::OnCloudUnlocked(pack);
    _chestBase->SetActive(true);
}

void GoldenChestLogic::LoadData() {
    // A chest without a record gets one from its object's active state, so an inactive one counts
    // as used.
    _isUsed = !GameSaver::Save().ChestsObjectData.FindOrAdd({ID(), Object().IsActiveSelf()}).IsEnabled;
    Object().SetActive(!_isUsed);
    GameSaver::SaveChanged();
}

Routine GoldenChestLogic::AskForButton() {
    co_await Until(GameStateController::IsBaseLoaded);
    co_await Until(GoldenChestsWorldUIHandler::IsReady);
    GoldenChestsWorldUIHandler::Instance->SetupPointer(*this);
}

void GoldenChestLogic::TurnLid(bool isOpened) {
    _animator->SetBool("Shake", !isOpened);
    _animator->SetTrigger(isOpened ? "Open" : "Close");
    _isOpened = _buttonTarget->IsVisible = isOpened;
}

void GoldenChestLogic::OnRvClosed(bool isSuccessed) {
    if (!isSuccessed || !_needToGetCoins) return;
    _needToGetCoins = _isOpened = false;
    RaiseCloudCosts();
    if (!_curUnit) return;

    _addCurrencyZone->StartLoading(*_curUnit);
    AnalyticEventsSender::OnChestUsed(Object().Name());
    // Both flags go up before the save: SaveData writes _isUsed, and the owed-currency callback
    // reports the unpaid rest only while _inProgress is set.
    _isUsed = _inProgress = true;
    SaveData();
    Run(HideOnceEmpty());
}

void GoldenChestLogic::RaiseCloudCosts() const {
    const auto clouds = GlobalCloudsList::GetSpecificNumberOfLockedCloudsWithCoinFilter(_affectedCloudCount);
    if (clouds.empty()) return Log::Info("There's no clouds to increase cost");

    // Integer division rounds down twice: 1000 coins over 3 clouds give 333 each, which a _roundTo
    // of 100 turns into 300. The divisor is the number of clouds found, and a _roundTo of 0 means
    // no raise instead of a division by zero.
    const int raise = _roundTo == 0 ? 0 : _coinsCount / int(clouds.size()) / _roundTo * _roundTo;
    Log::Info("Found {} clouds to increase cost", clouds.size());
    // Small chests end here: 200 coins over 3 clouds give 66, which rounds down to 0 with a
    // _roundTo of 100.
    if (raise < 1) return Log::Info("Cost to add = 0. Stopped cost increasing.");

    for (const auto& cloud : clouds) {
        const int oldCost = cloud->ResourceLoader().TargetCount();
        // Added in 64 bits, so a price near the limit of int is clamped instead of wrapping round.
        const int newCost = ClampedToInt(std::int64_t(oldCost) + raise);
        Log::Info("Increased unlock cost for {} +{}.\n Old cost {}, new cost {}", cloud->Object().Name(), raise,
                  oldCost, newCost);
        cloud->SetTargetMoneyCount(newCost);
    }
}

Routine GoldenChestLogic::HideOnceEmpty() {
    // Hiding the object any sooner would take the chest away with coins still in its holder.
    co_await While([this] { return _currencyHolder->CurrencyCount() > 0; });
    _disableTween->DisableObject();
}

}  // namespace game
