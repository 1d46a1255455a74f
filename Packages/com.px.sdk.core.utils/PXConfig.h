#pragma once

#include <string>
#include <vector>

#include "Packages/com.px.sdk.core.utils/PXSettings.h"
#include "Packages/com.px.sdk.core.utils/PXStructs.h"

namespace px {

/// What the game decides about the SDK before starting it. Networks are listed in the order they are tried.
struct PXConfig {
    PXStructs::LogLevel LogLevel = PXStructs::LogLevel::Error;
    std::string PrivacyPolicyUrl = Settings->PageUrl("/policy.html");
    std::string TermsOfUseUrl = Settings->PageUrl("/terms.html");
    /// Anything but Unknown skips the dialog and replaces the stored decision.
    PXStructs::UserConsent ForcedUserConsent = PXStructs::UserConsent::Unknown;
    std::vector<PXStructs::AdNetwork> InterstitialNetworks{PXStructs::AdNetwork::Admob, PXStructs::AdNetwork::Yandex};
    std::vector<PXStructs::AdNetwork> RewardedNetworks{PXStructs::AdNetwork::Admob, PXStructs::AdNetwork::Yandex};
    std::vector<PXStructs::AdNetwork> BannerNetworks{PXStructs::AdNetwork::Admob};
    /// Real seconds, from the start of one to the start of the next.
    float MinDelayBetweenInterstitials = 5;
};

}  // namespace px
