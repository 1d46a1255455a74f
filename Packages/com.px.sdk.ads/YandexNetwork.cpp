/*
 * Loads and shows Yandex interstitials and videos, and reports what their impressions pay.
 * Initialization reads both block ids, but only for the country "ru"; elsewhere they stay empty
 * and nothing loads. Both kinds share one load path through a Kind that refers to their members.
 * Closing an advert loads the next and a failure is retried later, until AdMob sets the shared
 * Disabled flag, which stops further loads and shows.
 */
#include "Packages/com.px.sdk.ads/YandexNetwork.h"

#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.utils/PXConstants.h"
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk.core.utils/PXJson.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk.core.utils/PXText.h"
#include "Packages/com.px.sdk/PXUser.h"

namespace px {

using namespace clients;

namespace {

/// No impression is believed to pay more than a dollar.
constexpr double HIGHEST_REVENUE = 1;

// Keeps the revenue between 0 and 1 dollar: "0.0125" stays 0.0125, "7" becomes 1 and "-3" becomes
// 0. A missing field or text that is no number also gives 0.
double RevenueOf(const std::string& rawData) {
    const auto data = PXJson::DeserializeObject(rawData);
    const auto* dollars = data ? PXJson::Member<std::string>(*data, "revenueUSD") : nullptr;
    const double revenue = dollars ? text::Parse<double>(*dollars).value_or(0) : 0;
    return revenue > 0 ? std::min(revenue, HIGHEST_REVENUE) : 0;
}

// The two calls are independent: an exception in the first is logged by CallPartner and the second
// still runs.
void StartMyTarget(bool consent) {
    CallPartner("com.my.target.common.MyTargetManager", "initSdk", {Installed->android->CurrentActivity()},
                "myTarget initSdk OK", "Unable to initSdk myTarget SDK: {0}");
    CallPartner("com.my.target.common.MyTargetPrivacy", "setUserConsent", {consent}, "myTarget setUserConsent OK",
                "Unable to setUserConsent myTarget SDK: {0}");
}

}  // namespace

void YandexNetwork::OnInitInterstitial() {
    PXLog::LogInfo("Try init YandexAds for country {}", *PXUser::Country);
    if (text::Lower(*PXUser::Country) != "ru") return;
    // Consent is set before any advert is requested, since loading starts only after this method.
    Installed->yandex->SetUserConsent(PXPrivacy::IsAllowed());
    interstitialAdUnitId = PXIdentifiers::Get(PXStructs::Identifiers::Yandex_interstitial);
    rewardedAdUnitId = PXIdentifiers::Get(PXStructs::Identifiers::Yandex_rewarded);
    PXLog::LogDebug("Init YandexAds with placements i={}, r={}", interstitialAdUnitId, rewardedAdUnitId);
    StartMyTarget(PXPrivacy::IsAllowed());
}

void YandexNetwork::OnBeginLoadInterstitial() {
    // The Kind is temporary, but its references are to members, so copies kept by the handlers
    // stay valid. The close callback is thus read when the advert closes, not when it loads.
    Load({AdFormat::Interstitial, interstitialAdUnitId, interstitial, isInterstitialLoading, onInterstitialClose,
          PXConstants::INTERSTITIAL_IMPRESSION, "interstitial ads begin to load...", "interstitial loaded",
          "interstitial failed to load:"});
}

void YandexNetwork::OnBeginLoadRewarded() {
    Load({AdFormat::Rewarded, rewardedAdUnitId, rewardedAd, isRewardedLoading, onClose,
          PXConstants::REWARDED_IMPRESSION, "rewarded ads begin to load...", "rewarded loaded",
          "rewarded failed to load:"});
}

void YandexNetwork::ShowInterstitial(AdCallback closeRelay) {
    // Readiness includes the Disabled flag, so an advert loaded earlier is no longer shown once
    // AdMob has one.
    if (!IsInterstitialReady()) return;
    onInterstitialClose = std::move(closeRelay);
    interstitial->Show();
}

void YandexNetwork::ShowRewarded(AdCallback closeRelay, AdCallback rewardRelay) {
    if (!IsRewardedReady()) return;
    onClose = std::move(closeRelay);
    onComplete = std::move(rewardRelay);
    rewardedAd->Show();
}

void YandexNetwork::Load(const Kind& kind) {
    // Retries and reloads come through here too, so setting Disabled ends the cycle at its next
    // turn.
    if (*Disabled || kind.blockId.empty() || kind.isLoading) return;
    // Raised before the client is called, so another Load cannot start alongside this one.
    kind.isLoading = true;
    kind.ad.reset();
    kind.ad = Installed->yandex->CreateAd(kind.format, kind.blockId, HandlersFor(kind));
    kind.ad->Load({});
    PXLog::LogInfo("YandexNetwork {}", kind.loadingText);
}

AdHandlers YandexNetwork::HandlersFor(const Kind& kind) {
    AdHandlers handlers;
    handlers.loaded = PXExecutor::OnMainThread([kind] {
        kind.isLoading = false;
        PXLog::LogInfo("YandexNetwork {}", kind.loadedText);
    });
    handlers.failedToLoad = PXExecutor::OnMainThread([this, kind](const std::string& message) {
        // Cleared first, as the retry would otherwise stop at the check in Load.
        kind.isLoading = false;
        RetryLater(kind.ad, [this, kind] { Load(kind); });
        PXLog::LogInfo("YandexNetwork {} {}", kind.failedText, message);
    });
    handlers.closed = PXExecutor::OnMainThread([this, kind] {
        // Replaces the advert just shown. If Load declines, the close callback is still executed.
        Load(kind);
        PXExecutor::Execute(kind.closeRelay);
    });
    handlers.impression = PXExecutor::OnMainThread(
        [this, kind](const std::optional<std::string>& rawData) { ReportImpression(kind.impressionType, rawData); });
    if (kind.format != AdFormat::Rewarded) return handlers;
    handlers.rewardEarned = PXExecutor::OnMainThread([this] {
        // The callback is taken out before it is called, so a repeated reward event pays nothing.
        if (const AdCallback reward = std::exchange(onComplete, {})) reward();
    });
    return handlers;
}

void YandexNetwork::ReportImpression(const char* type, const std::optional<std::string>& rawData) const {
    PXLog::LogDebug("Impression yandex {} {}", type, rawData ? "-> " + *rawData : "-> empty info");
    const double revenue = RevenueOf(rawData.value_or(""));
    PXLog::LogDebug("Track paid event yandex: {0} -> USD{1}", type, revenue);
    // Raised even when the revenue is 0, so listeners still learn of the impression.
    OnPaidEvent.Raise(revenue, "USD", "yandex", type);
}

}  // namespace px
