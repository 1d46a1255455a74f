/*
 * Brings up the ad SDK in steps: the currency converter on creation, the SDK itself on start, and
 * the banner from the ready callback.
 */
#include "offers/adverts/PlovexInitializer.h"

#include "Packages/com.px.sdk.core.utils/PXCurrencyConverter.h"
#include "Packages/com.px.sdk/PXSdk.h"

namespace game {

using namespace px;

constexpr float SECONDS_BETWEEN_INTERSTITIALS = 45;

void PlovexInitializer::Created() {
    PXCurrencyConverter::Init();
}

void PlovexInitializer::Started() {
    // Subscribed before Init, so that a ready event raised during Init is not missed.
    PXSdk::OnReady->Add(this, &PlovexInitializer::OnReady);
    PXSdk::Init(PXConfig{.LogLevel = PXStructs::LogLevel::Debug,
                         .MinDelayBetweenInterstitials = SECONDS_BETWEEN_INTERSTITIALS});
}

void PlovexInitializer::OnReady() {
    PXSdk::Ads->ShowBanner(true);
    PXSdk::OnReady->Remove(this, &PlovexInitializer::OnReady);
}

}  // namespace game
