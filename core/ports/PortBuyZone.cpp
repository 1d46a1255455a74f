/*
 * Sells containers to the ship in the zone, one at a time, in a routine that starts on entry and
 * is cancelled on leaving. BuyOne moves and counts a container but takes no money itself; the
 * charge comes through the storage's OnContainerGetted event, which ChargeBuyer handles. Both work
 * on _currentBuyer, so it has to stay set while the routine runs.
 */
#include "core/ports/PortBuyZone.h"

#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/ContainerSpawner.h"
#include "core/cargo/SpecialCargoManager.h"
#include "core/currency/CurrencyHolder.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/profit/ProfitController.h"
#include "core/save/GameSaver.h"
#include "core/transfer/ObjectsMover.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void PortBuyZone::Created() {
    PortZone::Created();
    _containersManager->OnContainerGetted.Add(this, &PortBuyZone::ChargeBuyer);
}

void PortBuyZone::ChangeRespawnTime(float respawnTime) {
    if (_spawner) _spawner->ChangeRespawnTime(respawnTime);
}

void PortBuyZone::OnPlayerEnter(PlayerUnit& unit) {
    PortZone::OnPlayerEnter(unit);
    // Two routines at once would buy for the ship in parallel and share one count.
    _buyRoutine.Cancel();
    _currentBuyer = unit;
    _buyRoutine = Run(Buy());
}

void PortBuyZone::OnPlayerLeave(PlayerUnit& unit) {
    if (_buyRoutine) {
        if (_boughtCount > 0) AnalyticEventsSender::OnContainersBought(_containerType, _boughtCount, PlaceName());
        Release(unit, _boughtCount);
        _buyRoutine.Cancel();
    }
    // Cleared only after the cancel, since the routine's checks dereference it. From here on
    // ChargeBuyer charges no one.
    _currentBuyer = nullptr;
    GameSaver::SaveChanged();
}

Routine PortBuyZone::Buy() {
    PlayerUnit& ship = *_currentBuyer;
    SetBusy(ship, true);
    co_await Seconds(_delayBeforeStart);
    _boughtCount = 0;
    co_await NextFrame();

    // The balance is checked before each purchase. Ordinary cargo also ends the run when stock or
    // room is lacking, while special cargo tries again after the wait.
    while (CheckBalance()) {
        if (TradesSpecialCargo()) {
            if (ship.SpecialCargoManager().IsLocked()) {
                SetBusy(ship, false);
                co_return;
            }
            // Special cargo is worth waiting for: its run goes on until the ship leaves.
            if (CheckStockAndRoom()) BuyOne();
        } else {
            if (!CheckStockAndRoom()) break;
            if (ship.ContainerManager().Locked) {
                co_await While([&ship] { return ship.ContainerManager().Locked; });
                // The upgrade screen was open, and the coins may have gone there.
                if (!CheckBalance()) break;
            }
            BuyOne();
        }
        co_await Seconds(WaitAfter(_boughtCount));
        // Gives up a frame in every round, however short the trade delay has become.
        co_await NextFrame();
    }
    Release(ship, _boughtCount);
}

bool PortBuyZone::CheckBalance() {
    if (_currentBuyer->MoneyHolder().CanGetMoney(_cost)) return true;
    OnNotEnoughCurrency->Raise(CurrencyType::Coin);
    return false;
}

// Stock comes first: with an empty storage and a full hold, only OnHasNoContainers is raised.
bool PortBuyZone::CheckStockAndRoom() {
    if (!_containersManager->HasContainers()) {
        OnHasNoContainers.Raise();
        return false;
    }
    if (!HoldOf(*_currentBuyer).HasEmptyPlaces()) {
        _currentBuyer->ContainerManager().ThrowNoPlacesEvent();
        return false;
    }
    return true;
}

void PortBuyZone::BuyOne() {
    ContainerPlaceholder* source = _containersManager->GetPlaceWithContainerOfType(_containerType);
    ContainerPlaceholder* target = HoldOf(*_currentBuyer).GetEmptyPlace();
    // A refused move must leave the count, the event and the recorded purchase price untouched.
    if (!_currentBuyer->ObjectsMover().MoveObject(source, target)) return;
    ++_boughtCount;
    OnContainerBought.Raise();
    ProfitController::AddPrice(*_profitData, _cost);
}

void PortBuyZone::ChargeBuyer() {
    if (_currentBuyer) _currentBuyer->MoneyHolder().GetMoney(_cost);
}

}  // namespace game
