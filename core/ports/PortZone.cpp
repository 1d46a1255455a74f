/*
 * Gives the trade zones their common parts: the trigger that reports the ship, the cost and
 * storage size, the pace of a run and its end. Created wires the trigger to the virtual enter and
 * leave handlers, so a derived zone's overrides receive the ship. Such a zone can mark the ship
 * busy for a run, then call Release.
 */
#include "core/ports/PortZone.h"

#include "core/cargo/SpecialCargoManager.h"
#include "core/profit/ProfitController.h"
#include "core/transfer/SpeedingUpDelay.h"
#include "core/zones/PlayerTrigger.h"
#include "offers/adverts/AdShower.h"
#include "offers/adverts/EditorAdInBuildings.h"
#include "offers/adverts/ShowInterstitialOnIdleState.h"
#include "presentation/markers/ContainerPointerTarget.h"
#include "presentation/markers/ContainersZone.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {
constexpr float AD_DELAY = 0.5f;
}

void PortZone::Created() {
    _trigger->OnTriggerEnterEvent.Add(this, &PortZone::OnPlayerEnter);
    _trigger->OnTriggerExitEvent.Add(this, &PortZone::OnPlayerLeave);
    _containerZone->ChangeType(_containerType);
    // The records live in a list whose elements do not move, so this pointer stays good while
    // others are added.
    _profitData = &ProfitController::PricesOf(_containerType);
}

void PortZone::SetState(bool isActive) {
    _trigger->Object().SetActive(isActive);
    _pointerTarget->IsVisible = isActive;
    if (isActive) _containersManager->Object().SetActive(true);
}

void PortZone::SetParameters(int cost, Int3 containerCounts) {
    _cost = cost;
    _containersManager->ChangeSize(containerCounts);
    OnCostChanged.Raise();
}

void PortZone::OnPlayerEnter(PlayerUnit&) {
    OnTriggered.Raise();
}

ContainersManager& PortZone::HoldOf(const PlayerUnit& ship) const {
    return TradesSpecialCargo() ? ship.SpecialCargoManager() : ship.ContainerManager();
}

float PortZone::WaitAfter(int count) const {
    // The first container moved is step 0 of the speed-up.
    return SpeedingUpDelay(_delay, _decraseDelayCoef, _minimalDelay, count - 1);
}

void PortZone::SetBusy(PlayerUnit& ship, bool isBusy) const {
    ship.InterstitialOnIdleState().SetBusy(*this, isBusy);
}

void PortZone::Release(PlayerUnit& ship, int tradedCount) {
    SetBusy(ship, tradedCount > 0);
    if (tradedCount > 0) After(AD_DELAY, [this, ship = Ref<PlayerUnit>(ship)] { ShowAd(*ship); });
}

void PortZone::ShowAd(PlayerUnit& ship) const {
    // Cleared before the check, so the ship is freed even when no advert is allowed.
    SetBusy(ship, false);
    if (EditorAdInBuildings::AllowsAd()) AdShower::ShowInterstitial();
}

}  // namespace game
