/*
 * Decides which upgrade is offered for a video and announces it through two events. TryToShowOffer
 * runs when the upgrade screen opens and after each level change; it lists the upgrades out of
 * reach and picks one. From then on income is watched, so the offer is withdrawn once the player
 * can pay. A successful video clears the choice and starts a rest in which the list stays empty.
 */
#include "offers/upgrade/UpgradeShipRvOfferLogic.h"

#include "core/currency/CurrencyHolder.h"
#include "core/startup/GameStateController.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

void UpgradeShipRvOfferLogic::TryToShowOffer() {
    ListPossibleOffers();
    // The list is empty before the ship is known, during the rest after a reward, and when neither
    // upgrade is out of reach.
    if (_currLockedStates.empty()) {
        _currentOfferState = RvOfferState::None;
        return;
    }
    // Keeps an earlier choice while it still applies: Speed stays if the list is Length and Speed,
    // but a list of Length alone forces a new pick.
    if (std::ranges::count(_currLockedStates, _currentOfferState) == 0)
        _currentOfferState = Random->Pick(_currLockedStates);

    OnNeedToShowOffer.Raise(_currentOfferState);
    CurrencyEvent& income = _playerUnit->MoneyHolder().OnMoneyAdded;
    // This method can run several times while the screen is open, and without the removal each run
    // would add another handler.
    income.RemoveAll(this);
    income.Add(this, &UpgradeShipRvOfferLogic::OnMoneyAdded);
}

void UpgradeShipRvOfferLogic::HideOffer() {
    OnNeedToHideOffer.Raise();
    // The screen may close before AwaitShip has found the ship.
    if (_playerUnit) _playerUnit->MoneyHolder().OnMoneyAdded.RemoveAll(this);
}

void UpgradeShipRvOfferLogic::OnRvClosed(bool isSuccessed) {
    if (!isSuccessed) return;
    _currentOfferState = RvOfferState::None;
    _lastSuccessReward = Time::Now();
}

void UpgradeShipRvOfferLogic::Created() {
    _upgradeSystemUI->OnScreenEnable.Add(this, &UpgradeShipRvOfferLogic::TryToShowOffer);
    _upgradeSystemUI->OnScreenDisable.Add(this, &UpgradeShipRvOfferLogic::HideOffer);
}

void UpgradeShipRvOfferLogic::Started() {
    RunToCompletion([this] { return AwaitShip(); });
}

Routine UpgradeShipRvOfferLogic::AwaitShip() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    _playerUnit = *PlayerUnit::Instance;
    co_await Until([this] { return _playerUnit->UpgradeSystem().IsInitialized(); });
    _playerUnit->UpgradeSystem().OnUpgradeLevelChanged.Add(this, &UpgradeShipRvOfferLogic::OnUpgrade);
}

void UpgradeShipRvOfferLogic::OnMoneyAdded(int) {
    // Only the display is withdrawn. The choice is kept, so the same upgrade can be offered again
    // if it falls out of reach.
    if (_currentOfferState != RvOfferState::None && !IsOutOfReach(_currentOfferState)) OnNeedToHideOffer.Raise();
}

void UpgradeShipRvOfferLogic::ListPossibleOffers() {
    _currLockedStates.clear();
    // A reward at 100 keeps the list empty until 160. The starting value of -60 lets the first
    // offer through even at time 0.
    if (!_playerUnit || Time::Now() - _lastSuccessReward < DELAY_BETWEEN_REWARDS) return;
    for (const RvOfferState offer : {RvOfferState::LengthOffer, RvOfferState::SpeedOffer}) {
        if (IsOutOfReach(offer)) _currLockedStates.push_back(offer);
    }
}

bool UpgradeShipRvOfferLogic::IsOutOfReach(RvOfferState offer) const {
    // Everything except LengthOffer counts as Speed, so callers must rule out None first, as
    // OnMoneyAdded does.
    const Upgrade upgrade = offer == RvOfferState::LengthOffer ? Upgrade::Length : Upgrade::Speed;
    const UpgradeSystem& upgrades = _playerUnit->UpgradeSystem();
    return upgrades.CanBeUpgraded(upgrade) && !_playerUnit->MoneyHolder().CanGetMoney(upgrades.GetCost(upgrade));
}

}  // namespace game
