/*
 * Fills all three advert roles with empty methods, so a configuration can list a network that
 * loads, shows and pays nothing.
 */
#pragma once

#include "Packages/com.px.sdk.ads/NetworkSingleton.h"

namespace px {

/// A network that never has an advert and never calls back.
class DummyNetwork : public NetworkSingleton,
                     public INetworkInterstitial,
                     public INetworkRewarded,
                     public INetworkBanner {
public:
    void OnInitInterstitial() override {}
    void OnBeginLoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(AdCallback) override {}
    // Enabled but never ready: PXAds chooses by readiness, so it passes over this network and
    // tries the next one.
    bool IsInterstitialEnabled() const override { return true; }

    void OnInitRewarded() override {}
    void OnBeginLoadRewarded() override {}
    bool IsRewardedReady() const override { return false; }
    // Both callbacks are dropped uncalled.
    void ShowRewarded(AdCallback, AdCallback) override {}
    bool IsRewardedEnabled() const override { return true; }

    void OnInitBanner() override {}
    void OnHideBanner() override {}
    void OnLoadBanner(bool) override {}
    float GetBannerHeightInPixels() const override { return 0; }
};

}  // namespace px
