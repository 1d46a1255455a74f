/*
 * Moves money between the ship and a holder in the world, with one routine for each zone.
 * StartLoading remembers the unit and runs Load, which keeps the ship marked busy around the
 * derived Transfer; StopRun ends it early. Both transfers debit the source first and then call
 * SendPiece, which carries the amount as the Cost of a pooled object, so money in the air has
 * already left its balance.
 */
#include "core/currency/CurrencyZones.h"

#include "core/currency/CoinCostCalculator.h"
#include "core/currency/CurrencyBuffer.h"
#include "core/currency/CurrencyObjectsHolder.h"
#include "core/currency/PlayerCurrencyWallet.h"
#include "core/loaders/ResourceLoader.h"
#include "core/transfer/ObjectsMover.h"
#include "core/transfer/SpeedingUpDelay.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/adverts/ShowInterstitialOnIdleState.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void CurrencyZone::Created() {
    if (!_playerTrigger) return;
    _playerTrigger->OnTriggerEnterEvent.Add(this, &CurrencyZone::StartLoading);
    _playerTrigger->OnTriggerExitEvent.Add(this, &CurrencyZone::StopLoading);
}

void CurrencyZone::StartLoading(PlayerUnit& unit) {
    // While a run is going on, a further enter event is ignored, so the remembered unit is not
    // replaced under it.
    if (_resourceLoader->IsUnlocked() || _loadingRoutine.IsRunning()) return;
    _unit = unit;
    _loadingRoutine = Run(Load());
}

void CurrencyZone::StopRun() {
    // Needs _unit, so it comes before the unit is cleared. A cancelled Load does not reach its own
    // SetShipBusy(false), which is why the mark is taken off here.
    SetShipBusy(false);
    _loadingRoutine.Cancel();
    _unit = {};
}

Routine CurrencyZone::Load() {
    SetShipBusy(true);
    co_await Transfer(*_unit);
    SetShipBusy(false);
}

void CurrencyZone::SendPiece(PlayerUnit& ship, int amount, CurrencyObjectsHolder& from,
                             CurrencyObjectsHolder& to) const {
    CurrencyObject& piece = *CurrencyBuffer::GetFromBuffer(_type);
    piece.SetChildScale(_isNeedCurrencyScale, _currencyScale);
    piece.Cost = amount;
    ship.ObjectsMover().MoveObject(from, to, piece, true);
}

Awaitable CurrencyZone::WaitAfterPiece(int piecesBefore) const {
    return Seconds(
        SpeedingUpDelay(_resourceLoader->ResourceGetDelay(), _decraseDelayCoef, _minimalDelay, piecesBefore));
}

void CurrencyZone::SetShipBusy(bool isBusy) const {
    if (_unit) _unit->InterstitialOnIdleState().SetBusy(*this, isBusy);
}

Routine GetCurrencyZone::Transfer(Ref<PlayerUnit> ship) {
    const Ref<CurrencyObjectsHolder> purse =
        _type == CurrencyType::Coin ? ship->CoinObjectsHolder() : ship->CrystalObjectsHolder();
    const int piece = CoinCostCalculator::CalculateCoinCost(_resourceLoader->CountToFillLoader(), 1);
    // Read from the loader on the first run only. Later visits go on from what was sent, so pieces
    // still in the air are not paid for twice.
    if (_gettedCount < 0) _gettedCount = _resourceLoader->CurrentCount();
    co_await Seconds(_resourceLoader->DelayBeforeStart());

    for (int sent = 0; Remainder() > 0; ++sent) {
        co_await NextFrame();
        const int balance = purse->MoneyHolder().CurrencyCount();
        if (balance <= 0) OnCurrencyIsOver->Raise(_type);
        // With 30 to go, a piece of 50 and a balance of 20, this sends 20. If no money comes in,
        // the next round finds a balance of 0, raises OnCurrencyIsOver and leaves the loop.
        const int amount = std::min({Remainder(), piece, balance});
        if (amount <= 0) break;

        if (purse->GetCoin(amount)) {
            SendPiece(*ship, amount, *purse, *_coinsHolder);
            _gettedCount += amount;
        }
        co_await WaitAfterPiece(sent);
    }
    ship->InterstitialOnIdleState().StopTimer();
}

int GetCurrencyZone::Remainder() const {
    return _resourceLoader->TargetCount() - _gettedCount;
}

void AddCurrencyZone::CreditRestAtOnce() {
    CurrencyHolder& source = _coinsHolder->MoneyHolder();
    const int rest = source.CurrencyCount();
    // What is in the air was debited at take-off, so only the rest is credited. Debiting it here
    // also ends a running Transfer, whose loop sees a balance of 0.
    if (rest > 0 && source.GetMoney(rest)) PlayerUnit::Instance->PlayerCurrencyWallet().AddMoney(_type, rest);
}

int AddCurrencyZone::Rest() const {
    return _coinsHolder->MoneyHolder().CurrencyCount();
}

Routine AddCurrencyZone::Transfer(Ref<PlayerUnit> ship) {
    const Ref<CurrencyHolder> source = _coinsHolder->MoneyHolder();
    // Fixed from the balance at the start, not worked out again as it shrinks. If it comes to 30
    // for a balance of 70, the flights carry 30, 30 and 10.
    const int piece = CoinCostCalculator::CalculateCoinCost(source->CurrencyCount(), 1);
    co_await Seconds(_resourceLoader->DelayBeforeStart());
    co_await NextFrame();

    for (int sent = 0; source->CurrencyCount() > 0; ++sent) {
        const int amount = std::min(piece, source->CurrencyCount());
        CurrencyObjectsHolder& purse = ship->PlayerCurrencyWallet().GetCurrencyHolder(_type).CurrencyObjectsHolder();
        if (source->GetMoney(amount)) SendPiece(*ship, amount, *_coinsHolder, purse);
        co_await WaitAfterPiece(sent);
        co_await NextFrame();
    }
}

}  // namespace game
