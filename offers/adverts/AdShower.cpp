#include "offers/adverts/AdShower.h"

#include "offers/adverts/AdsTimer.h"

namespace game {

using namespace engine;

namespace {

void HoldInterstitials() {
    if (AdsTimer::Instance) AdsTimer::Instance->StartTimer();
}

}  // namespace

void AdShower::ShowInterstitial() {
    if (AdsTimer::Instance && !AdsTimer::Instance->IsTimerReady) return Log::Error("Timer is nit ready");
    if (!IsAdsBlocked() || !IsInterstitialReady()) return Log::Info("Can't Show Interstitial");
    OnShowAD->Raise();
    Log::Info("Trying to show interstitial");
}

bool AdShower::IsInterstitialReady() {
    return false;
}

bool AdShower::IsAdsBlocked() {
    return CanShowInterstitial();
}

bool AdShower::IsRewardReady() {
    return false;
}

bool AdShower::ShowRV(std::string_view placement) {
    if (!IsRewardReady()) return false;
    *_isRvEventInvoked = false;
    *_isRvPlaying = true;
    OnShowAD->Raise();
    Log::Info("Trying to show rewarded, placement: {}", placement);
    return true;
}

void AdShower::OnRvSuccessed() {
    Deliver(true);
    HoldInterstitials();
}

void AdShower::OnRvFailed() {
    *_isRvPlaying = false;
    if (!*_isRvEventInvoked) Deliver(false);
    HoldInterstitials();
}

void AdShower::Deliver(bool isRewarded) {
    *_isRvEventInvoked = true;
    const Event<bool> requester = std::exchange(*_requester, {});
    OnRvClosed->Raise(isRewarded);
    requester.Raise(isRewarded);
}

}  // namespace game
