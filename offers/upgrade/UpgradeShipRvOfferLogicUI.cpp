/*
 * Swaps the price of one upgrade for a video button when the offer logic names that upgrade.
 * ShowRV requests the video, and its result arrives in OnRvClosed, which informs the logic, grants
 * the level, logs it and puts the price back. The logic's hide event takes the button away at
 * once, while a granted upgrade lets it shrink.
 */
#include "offers/upgrade/UpgradeShipRvOfferLogicUI.h"

#include "core/log/AnalyticEventsSender.h"
#include "engine/ui/Graphic.h"
#include "offers/adverts/AdShower.h"
#include "presentation/tweens/RotationTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/upgrades/UpgradeButton.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

namespace {

// By Upgrade
constexpr std::array<RvOfferState, UPGRADE_COUNT> OFFERS{RvOfferState::LengthOffer, RvOfferState::None,
                                                         RvOfferState::SpeedOffer};
// In the same order as OFFERS, since both are indexed by the upgrade.
constexpr std::array<std::string_view, UPGRADE_COUNT> NAMES{"Length", "Height", "Speed"};

}  // namespace

void UpgradeShipRvOfferLogicUI::EnableOffer(RvOfferState offerType) {
    // The event reaches each subscribed row, and a row reacts only to its own type.
    if (offerType != _currentOfferType) return;
    // The scale has to be restored because both ways of removing the button shrink it.
    _rvOfferButton->SetActive(true).SetLocalScale(Vec3(1));
    _buttonMainImage->SetEnabled(false);
    _shakeRotationEffect->Execute(true);
}

void UpgradeShipRvOfferLogicUI::DisableOffer() {
    ShowPrice();
    _disableButtonTween->Execute(true);
}

void UpgradeShipRvOfferLogicUI::ForceDisableOffer() {
    ShowPrice();
    _rvOfferButton->SetActive(false).SetLocalScale(Vec3(0));
}

void UpgradeShipRvOfferLogicUI::ShowRV() {
    AdShower::ShowRV("stats", this, &UpgradeShipRvOfferLogicUI::OnRvClosed);
}

void UpgradeShipRvOfferLogicUI::Created() {
    _rvOfferLogic = Object().GetInParents<UpgradeShipRvOfferLogic>();
    _rvOfferLogic->OnNeedToShowOffer.Add(this, &UpgradeShipRvOfferLogicUI::EnableOffer);
    _rvOfferLogic->OnNeedToHideOffer.Add(this, &UpgradeShipRvOfferLogicUI::ForceDisableOffer);
    // Height maps to None, a value that TryToShowOffer never raises, so its row gets no offer from
    // there.
    _currentOfferType = OFFERS[std::size_t(_currentButton->UpgradeType())];
}

void UpgradeShipRvOfferLogicUI::OnRvClosed(bool isSuccessed) {
    // Passed on before the grant, so the rest has begun when the level changes and a
    // TryToShowOffer run by that change finds no candidates.
    _rvOfferLogic->OnRvClosed(isSuccessed);
    if (!isSuccessed) return;

    const Upgrade upgrade = _currentButton->UpgradeType();
    UpgradeSystem& upgrades = *_currentButton->UpgradeSystem();
    upgrades.UpgradeStat(upgrade, true);
    // The level is read after UpgradeStat, so the event reports the state after the grant.
    AnalyticEventsSender::OnShowedUpgradeRV(NAMES[std::size_t(upgrade)], upgrades.GetLevel(upgrade));
    DisableOffer();
}

// Undoes the hidden price and the shaking of EnableOffer. The video button is left to the callers,
// which remove it in different ways.
void UpgradeShipRvOfferLogicUI::ShowPrice() {
    _buttonMainImage->SetEnabled(true);
    _shakeRotationEffect->Stop();
}

}  // namespace game
