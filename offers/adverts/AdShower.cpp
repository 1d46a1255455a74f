/*
 * Gates interstitials behind the timer, the lock count and a flag in the save, and pays out each
 * rewarded video once. A video counts as playing from the moment the SDK takes it until its close.
 * Its reward delivers true, and the close that follows delivers false only if nothing was
 * delivered before. Both callbacks also start the hold on interstitials.
 */
#include "offers/adverts/AdShower.h"

#include "Packages/com.px.sdk/PXSdk.h"
#include "core/save/GameSaver.h"
#include "offers/adverts/AdsTimer.h"
#include "presentation/screen/PlayerInputScreen.h"

namespace game {

using namespace engine;
using px::PXSdk;

namespace {

void HoldInterstitials() {
    if (AdsTimer::Instance) AdsTimer::Instance->StartTimer();
}

}  // namespace

void AdShower::ShowInterstitial() {
    if (AdsTimer::Instance && !AdsTimer::Instance->IsTimerReady) return Log::Error("Timer is nit ready");
    if (!IsAdsBlocked() || !IsInterstitialReady()) return Log::Info("Can't Show Interstitial");
    PXSdk::Ads->ShowInterstitial(OnInterstitialClosed);
    OnShowAD->Raise();
    Log::Info("Trying to show interstitial");
}

bool AdShower::IsInterstitialReady() {
    return !*_isRvPlaying && PXSdk::Ads->IsInterstitialReady();
}

bool AdShower::IsAdsBlocked() {
    return CanShowInterstitial() && GameSaver::Save().RateUsWasShowed;
}

bool AdShower::IsRewardReady() {
    return !*_isRvPlaying && PXSdk::Ads->IsRewardedReady();
}

bool AdShower::ShowRV(std::string_view placement) {
    // The SDK tests its readiness again, and a show that it refuses never calls back, so only one it takes plays.
    if (*_isRvPlaying || !PXSdk::Ads->ShowRewarded(OnRvFailed, OnRvSuccessed)) {
        _requester->Clear();
        return false;
    }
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

// The playing flag drops before the result goes out, so a handler told of a failure can already
// ask for another video.
void AdShower::OnRvFailed() {
    *_isRvPlaying = false;
    if (!*_isRvEventInvoked) Deliver(false);
    HoldInterstitials();
}

void AdShower::SetPlayerInputState(bool isEnabled) {
    if (PlayerInputScreen::Instance) PlayerInputScreen::Instance->SetScreenState(isEnabled);
}

void AdShower::Deliver(bool isRewarded) {
    *_isRvEventInvoked = true;
    // The offer is taken out before anyone is told, so one that a handler adds meanwhile waits for
    // the next result and is not paid by this one.
    const Event<bool> requester = std::exchange(*_requester, {});
    OnRvClosed->Raise(isRewarded);
    requester.Raise(isRewarded);
}

}  // namespace game
