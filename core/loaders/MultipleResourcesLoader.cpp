/*
 * Runs the payment of a price as a routine, started when the ship enters the trigger and cancelled
 * when it leaves. Visit waits out the starting delay, then repeats Pass, which tries one item for
 * each unpaid line, until the price is paid or replaced. Items are counted into the shared lines
 * as soon as their flight starts. What has been counted stays in the lines when a visit is
 * cancelled.
 */
#include "core/loaders/MultipleResourcesLoader.h"

#include "core/cargo/ContainerPlaceholder.h"
#include "core/cargo/ContainersManager.h"
#include "core/currency/CoinCostCalculator.h"
#include "core/currency/CurrencyBuffer.h"
#include "core/currency/CurrencyObjectsHolder.h"
#include "core/currency/PlayerCurrencyWallet.h"
#include "core/transfer/ObjectsMover.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/adverts/AdShower.h"
#include "offers/adverts/EditorAdInBuildings.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {

constexpr float AD_DELAY = 0.5f;

void ShowAd() {
    if (EditorAdInBuildings::AllowsAd()) AdShower::ShowInterstitial();
}

}  // namespace

void MultipleResourcesLoader::Created() {
    _playerTrigger->OnTriggerEnterEvent.Add(this, &MultipleResourcesLoader::StartLoadingResources);
    _playerTrigger->OnTriggerExitEvent.Add(this, &MultipleResourcesLoader::StopLoadingResources);
}

void MultipleResourcesLoader::SetFilter(Price resources) {
    _resourcesFilter = std::move(resources);
    // A visit that is already loading tests this after its waits, and so stops before it pays into
    // the new price.
    _canLoading = false;
}

void MultipleResourcesLoader::StartLoadingResources(PlayerUnit& unit) {
    if (IsLocked || !TargetContainersManager) return;
    // Two visits at once would both pay into the same lines.
    _loadingRoutine.Cancel();
    _curUnit = unit;
    _loadingRoutine = Run(Visit());
}

void MultipleResourcesLoader::StopLoadingResources(PlayerUnit&) {
    _loadingRoutine.Cancel();
    if (_giveSomething) After(AD_DELAY, ShowAd);
}

Routine MultipleResourcesLoader::Visit() {
    // An empty price counts as paid, so without this it would be announced as loaded.
    if (_resourcesFilter.empty()) co_return;
    _giveSomething = false;
    co_await Seconds(_delayBeforeStart);

    _canLoading = true;
    _currentDelay = _getResourceDelay;
    while (!IsPaid(_resourcesFilter)) {
        co_await Pass();
        // Keeps the loop from spinning within one frame when the ship has nothing to give.
        co_await NextFrame();
        // Comes before the loop condition, so that a replaced price that is paid already does not
        // raise OnResourcesLoaded.
        if (!_canLoading) co_return;
    }
    OnResourcesLoaded.Raise();
    Object().SetActive(false);
}

Routine MultipleResourcesLoader::Pass() {
    // A copy: the item that completes a price can bring the next one, from inside this very loop.
    const Price lines = _resourcesFilter;
    for (const PriceLine& line : lines) {
        if (line->IsTargetCountArrived()) continue;
        if (MustWaitForSlot(*line)) co_await Until([this] { return TargetContainersManager->HasEmptyPlaces(); });
        // The price may have been replaced during the wait for a slot or the delay after the last
        // item.
        if (!_canLoading) co_return;

        const int units = SendItem(*line);
        // The ship has nothing for this line, so the next one gets its turn without a delay.
        if (units == 0) continue;
        _giveSomething = true;
        line->IncreaseCount(units);
        OnResourceGetted.Raise(*line);

        co_await Seconds(_currentDelay);
        // Starting at 0.5 with a coefficient of 0.1 and a minimum of 0.2, the waits are 0.5, 0.4,
        // 0.3, 0.2, and 0.2 from then on.
        _currentDelay = std::max(_minDelay, _currentDelay - _decreaseDelayCoef);
    }
}

// Waits only for cargo that the ship really carries. Otherwise a full storage would hold up the
// lines after this one, although the ship could pay them.
bool MultipleResourcesLoader::MustWaitForSlot(const LoadableResourceData& line) const {
    return line.InputResType == InputResourceType::Resources &&
           _curUnit->ContainerManager().HasContainersOfType(line.ResourceType) &&
           !TargetContainersManager->HasEmptyPlaces();
}

int MultipleResourcesLoader::SendItem(const LoadableResourceData& line) {
    switch (line.InputResType) {
        case InputResourceType::Resources: return SendContainer(line.ResourceType);
        case InputResourceType::Currency: return SendMoney(line);
        case InputResourceType::None: break;
    }
    return 0;
}

int MultipleResourcesLoader::SendContainer(ContainerTypes type) {
    ContainerPlaceholder* source = _curUnit->ContainerManager().GetPlaceWithContainerOfType(type);
    // A missing source ends the expression early, so no move is tried and no slot is asked for.
    return source && _curUnit->ObjectsMover().MoveObject(source, TargetContainersManager->GetEmptyPlace()) ? 1 : 0;
}

int MultipleResourcesLoader::SendMoney(const LoadableResourceData& line) {
    PlayerCurrencyWallet& wallet = _curUnit->PlayerCurrencyWallet();
    const CurrencyType type = line.CurrencyType;
    // The lower bound of 1 matters: an amount of 0 would be returned as a failure to pay.
    const int amount = std::max(1, CoinCostCalculator::CalculateCostByRemain(line.TargetCount, line.TargetCountRemain(),
                                                                             wallet.CurrencyCount(type), 1));
    // The money is taken before the piece is fetched, so a refusal leaves nothing to undo.
    if (!wallet.GetMoney(type, amount)) return 0;

    const Ref<CurrencyObject> piece = CurrencyBuffer::GetFromBuffer(type);
    piece->SetChildScale(false, 1);
    piece->Cost = amount;
    _curUnit->ObjectsMover().MoveObject(wallet.GetCurrencyObjectHolder(type), TargetCurrencyHolder, piece, true);
    return amount;
}

}  // namespace game
