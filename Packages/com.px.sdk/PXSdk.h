#pragma once

#include <optional>

#include "Packages/com.px.sdk.ads/PXAds.h"
#include "Packages/com.px.sdk.core.utils/PXConfig.h"
#include "Packages/com.px.sdk/analytics/PXAnalytics.h"

namespace px {

/// The SDK's entry point.
class PXSdk {
public:
    /// Raised once, when start-up is complete, and then cleared. Listen before calling Init.
    static inline engine::RunLocal<engine::Event<>> OnReady;
    /// Both facades can be called at any time; before start-up is complete they have nothing to offer.
    static inline engine::RunLocal<PXAds> Ads;
    static inline engine::RunLocal<PXAnalytics> Analytics;

    /// Returns at once, and goes on to find the country, settle consent and start the networks and back-ends.
    /// Throws when the configuration resource is missing or altered; the SDK then never becomes ready.
    static void Init(std::optional<PXConfig> gameConfig);
    static bool IsReady() { return *state == PXStructs::SdkState::Initialized; }

private:
    static void OnCountryFound();
    static void OnConsentSettled();
    static void InitNetworks();
    static void OnSDKInited();

    static inline engine::RunLocal<PXConfig> config;
    static inline engine::RunLocal<PXStructs::SdkState> state;
};

}  // namespace px
