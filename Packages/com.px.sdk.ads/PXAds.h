#pragma once

#include "Packages/com.px.sdk.ads/NetworkSingleton.h"
#include "Packages/com.px.sdk.core.utils/PXConfig.h"
#include "engine/base/OrderedMap.h"

namespace px {

/// Shows adverts through the first configured network that has one, and keeps them apart in time.
/// Main thread only, as are the callbacks. A show that is refused never calls back, so test readiness first.
class PXAds {
public:
    /// Of the networks that are listed for interstitials, for adverts of every kind.
    PaidEvent OnPaidEvent;

    /// Throws when a list names a network twice.
    void Init(const PXConfig& config);

    bool IsInterstitialReady() const { return NextInterstitial(); }
    void ShowInterstitial(AdCallback onClose);
    void SetInterstitialShownTime();

    bool IsRewardedReady() const { return NextRewarded(); }
    /// A video that earns its reward calls `onRewarded` before `onClose`. False when the show is refused, which then
    /// never calls back.
    bool ShowRewarded(AdCallback onClose, AdCallback onRewarded);
    void SetRewardedShownTime();

    void ShowBanner(bool atBottomOfScreen);
    void HideBanner();
    /// In pixels.
    float GetBannerHeight() const;

private:
    using Networks = engine::OrderedMap<PXStructs::AdNetwork, NetworkSingleton*>;
    static constexpr double NEVER = -1;

    /// The network that would show one now, or null.
    INetworkInterstitial* NextInterstitial() const;
    INetworkRewarded* NextRewarded() const;

    Networks interstitialNetworks;
    Networks rewardedNetworks;
    Networks bannerNetworks;
    float minDelayBetweenInterstitialAds = 0;
    /// Also between a video and an interstitial.
    float minDelayBetweenRewardedAds = 2;
    double lastTimeInterstitialShown = NEVER;
    double lastTimeRewardedShown = NEVER;
};

}  // namespace px
