#pragma once

namespace px::PXConstants {

/// The store's share of a purchase.
inline constexpr float IAPComission = 0.15f;
inline constexpr const char* IdsFileName = "pxsdk-config";

/// What is left of a price once the store has taken its share.
constexpr double AfterComission(double price) {
    return price * double(1 - IAPComission);
}

// The types of paid impression
inline constexpr const char* INTERSTITIAL_IMPRESSION = "af_interstitial";
inline constexpr const char* REWARDED_IMPRESSION = "af_rewarded";
inline constexpr const char* BANNER_IMPRESSION = "af_banner";

}  // namespace px::PXConstants
