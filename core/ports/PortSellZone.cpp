/*
 * Takes containers from the ship in the zone and pays for each as it is handed over. Each round of
 * Sell first asks TryFinish or TryFinishSpecial whether to stop, and otherwise tries one container
 * with SellOne. Profit tracking is opened on entry and closed by CloseAccounts. Leaving while the
 * routine handle is set logs the sale, releases the ship and closes the accounts as well.
 */
#include "core/ports/PortSellZone.h"

#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/SpecialCargoManager.h"
#include "core/currency/CurrencyHolder.h"
#include "core/log/AnalyticEventsSender.h"
#include "core/profit/ProfitController.h"
#include "core/save/GameSaver.h"
#include "core/transfer/ObjectsMover.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void PortSellZone::Started() {
    RunToCompletion([this] { return MarkSink(); });
}

Routine PortSellZone::MarkSink() {
    // The last placeholder can be looked up only once they have been set up.
    co_await Until([this] { return _containersManager->SetuppedPlaceholders(); });
    ContainerPlaceholder* last = _containersManager->PlaceholderAt(_containersManager->Size() - 1);
    if (_lastIsInfinite && last) last->SetIsInfinite(true);
}

void PortSellZone::OnPlayerEnter(PlayerUnit& unit) {
    PortZone::OnPlayerEnter(unit);
    _sellRoutine.Cancel();
    _currentSeller = unit;
    // The same condition guards Sell and StopSelling, so a zone that pays nothing stays out of
    // profit tracking altogether.
    if (_cost != 0) unit.ProfitController().StartSelling(_containerType);
    _sellRoutine = Run(Sell());
}

void PortSellZone::OnPlayerLeave(PlayerUnit& unit) {
    if (!_sellRoutine) return;
    if (_soldCount > 0) AnalyticEventsSender::OnContainersSold(_containerType, _soldCount, PlaceName());
    Release(unit, _soldCount);
    _sellRoutine.Cancel();
    CloseAccounts();
}

Routine PortSellZone::Sell() {
    PlayerUnit& ship = *_currentSeller;
    SetBusy(ship, true);
    co_await Seconds(_delayBeforeStart);
    _soldCount = 0;
    co_await NextFrame();

    while (!(TradesSpecialCargo() ? TryFinishSpecial() : TryFinish())) {
        if (!TradesSpecialCargo() && ship.ContainerManager().Locked) {
            co_await While([&ship] { return ship.ContainerManager().Locked; });
        }
        // A failed sale costs one frame before the next try; a successful one adds the trade
        // delay.
        if (SellOne()) co_await Seconds(WaitAfter(_soldCount));
        co_await NextFrame();
    }
}

// There are three endings. A full storage closes the accounts and releases the ship. A ship that
// brought none of this cargo just stops being busy. One that has sold its last container also
// raises OnSellerSoldEverything and closes the accounts.
bool PortSellZone::TryFinish() {
    if (!_containersManager->HasEmptyPlaces()) {
        CloseAccounts();
        Release(*_currentSeller, _soldCount);
        return true;
    }

    const ContainersManager& hold = _currentSeller->ContainerManager();
    if (hold.HasContainersOfType(_containerType)) return false;
    SetBusy(*_currentSeller, false);
    if (_soldCount == 0) return true;

    OnSellerSoldEverything.Raise();
    CloseAccounts();
    // With other cargo aboard the player is not done with the port yet, and is not interrupted.
    if (!hold.HasContainers()) Release(*_currentSeller, _soldCount);
    return true;
}

// Either a locked or an empty special hold ends the sale.
bool PortSellZone::TryFinishSpecial() {
    const SpecialCargoManager& hold = _currentSeller->SpecialCargoManager();
    if (!hold.IsLocked() && hold.HasContainers()) return false;
    SetBusy(*_currentSeller, false);
    return true;
}

bool PortSellZone::SellOne() {
    if (!_containersManager->HasEmptyPlaces()) return false;
    ContainerPlaceholder* source = HoldOf(*_currentSeller).GetPlaceWithContainerOfType(_containerType);
    // Nothing is counted or paid unless the mover accepts the container.
    if (!_currentSeller->ObjectsMover().MoveObject(source, _containersManager->GetEmptyPlace())) return false;

    ++_soldCount;
    // Raised here for each container that the ship hands over.
    OnContainerBought.Raise();
    _currentSeller->MoneyHolder().AddMoney(_cost);
    if (_cost != 0) {
        _currentSeller->ProfitController().Sell(_cost, _containerType);
    } else {
        // Given away, it earns no profit, but its purchase price must not be set against another container.
        _profitData->GetPrice();
    }
    return true;
}

// A cost of zero skips only the profit part; the save still runs.
void PortSellZone::CloseAccounts() {
    if (_cost != 0) _currentSeller->ProfitController().StopSelling(_containerType);
    GameSaver::SaveChanged();
}

}  // namespace game
