#pragma once

#include <functional>

#include "Packages/com.px.sdk.core.utils/PXConfig.h"

namespace px {

/// Settles whether the user allows personalised adverts and the collection of personal data.
class PXPrivacy {
public:
    static constexpr const char* CONSENT_KEY = "PXConsentStatus";

    /// Unknown until it is settled, and the same from then on.
    static inline engine::RunLocal<PXStructs::UserConsent> ConsentStatus;
    static bool IsAllowed() { return *ConsentStatus == PXStructs::UserConsent::Allowed; }

    /// Takes the forced decision, or the stored one, or asks; then calls `onSettled` once.
    static void ShowDialogs(const PXConfig& config, std::function<void()> onSettled);
    static void OnComplete(PXStructs::UserConsent consent);

private:
    static inline engine::RunLocal<std::function<void()>> onComplete;
};

}  // namespace px
