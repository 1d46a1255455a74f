/*
 * Loads and shows AdMob's interstitial, rewarded video and banner. The interstitial side starts
 * both full-screen kinds: it reads their unit ids, passes consent on and initializes the client,
 * whose callback requests an interstitial and a video. One request path serves both, because a
 * Kind refers to the members it works on. Closing an advert requests the next one, and a failed
 * load is retried later. Paid events of every kind end in one report, and a full-screen advert
 * that loads switches Yandex off for the run.
 */
#include "Packages/com.px.sdk.ads/AdmobNetwork.h"

#include <fmt/format.h>

#include "Packages/com.px.sdk.ads/YandexNetwork.h"
#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.utils/PXConstants.h"
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk.core.utils/PXText.h"

namespace px {

using namespace clients;
using PXStructs::Identifiers;

namespace {

constexpr float REWARDED_RELOAD_SECONDS = 1;
// The client counts money in millionths of a currency unit, so 2500 micros are 0.0025.
constexpr double MICROS_PER_UNIT = 1'000'000;
/// Its reward event is not used: its videos pay when they close.
constexpr const char* ADAPTER_PAYING_AT_CLOSE = "applovin";

/// A piece of an adapter's class name, and what the adapter is called. The first that fits holds.
constexpr std::pair<const char*, const char*> ADAPTER_NAMES[] = {
    {"adcolony", "adcolony"},   {"vungle", "vungle"},
    {"engineads", "engineads"}, {"iron", "ironsource"},
    {"face", "facebook"},       {"meta", "facebook"},
    {"tapjoy", "tapjoy"},       {"applov", "applovin"},
    {"pangl", "pangle"},        {"com.mbrg.adapter", "mintegral"},
};

// Looks for the known pieces in the lower-cased class name, so a name containing
// "FacebookMediationAdapter" matches "face" and gives "facebook". With no match, or when an
// exception is thrown on the way, the answer is NO_ADAPTER, so logging and revenue reports have a
// name to use.
std::string AdapterName(const FullScreenAd& ad) try {
    const std::string className = text::Lower(ad.MediationAdapterClassName());
    for (const auto& [piece, name] : ADAPTER_NAMES) {
        if (className.find(piece) != className.npos) return name;
    }
    return AdmobNetwork::NO_ADAPTER;
} catch (const std::exception&) {
    return AdmobNetwork::NO_ADAPTER;
}

// An empty result matters to the callers: it disables a full-screen kind and keeps the banner from
// being created.
std::string UnitId(Identifiers preferred, Identifiers fallback) {
    return PXIdentifiers::Get(PXIdentifiers::Has(preferred) ? preferred : fallback);
}

AdRequest BuildRequest() {
    AdRequest request;
    // The "npa" extra asks AdMob for non-personalized adverts. It is decided anew for each
    // request, so a change of consent takes effect with the next load.
    if (!PXPrivacy::IsAllowed()) request.extras.emplace("npa", "1");
    return request;
}

// The flags all follow consent except pangleDoNotSell, which is its opposite: consent true gives
// false there.
void PassConsentToAdapters(bool consent) {
    Installed->adMob->SetAdapterConsent({
        .ironSource = consent,
        .adColony = consent ? "1" : "0",
        .appLovin = consent,
        .engineAdsMetaData = {{"gdpr.consent", consent}},
        .pangle = consent,
        .pangleDoNotSell = !consent,
    });
    // Mintegral is reached by class name through the Android runtime. CallPartner logs a
    // std::exception instead of passing it on, so initialization goes on without it.
    CallPartner("com.mbrg.adapter.custom.common.MBridgePrivacySettings", "setHasUserConsent",
                {consent, Installed->android->CurrentActivity()}, "Mintegral setHasUserConsent OK",
                "Unable to setUserConsent Mintegral SDK: {0}");
}

}  // namespace

void AdmobNetwork::OnInitInterstitial() {
    interstitialId = UnitId(Identifiers::Admob_interstitial_main, Identifiers::Admob_interstitial);
    rewardedId = UnitId(Identifiers::Admob_rewarded_main, Identifiers::Admob_rewarded);
    isInterstitialEnabled = !interstitialId.empty();
    isRewardedEnabled = !rewardedId.empty();
}

void AdmobNetwork::OnBeginLoadInterstitial() {
    // Consent and the request configuration go in before Initialize, so that they are in place
    // when the adapters start.
    PassConsentToAdapters(PXPrivacy::IsAllowed());
    Installed->adMob->ApplyDefaultRequestConfiguration();
    Installed->adMob->Initialize(PXExecutor::OnMainThread(this, &AdmobNetwork::OnClientInited));
}

// The adapters' states are only logged. Both kinds are requested whatever they say, and Request
// skips a kind without a unit id.
void AdmobNetwork::OnClientInited(const std::vector<AdapterStatus>& adapters) {
    for (const auto& [adapter, state, description] : adapters) {
        PXLog::LogInfo("Inited adapter: {} = {} / {}", adapter, state, description);
    }
    Request(Interstitial());
    Request(Rewarded());
}

// The references in the result point at this object's members. Handlers can therefore keep a copy
// of the Kind and still see and change the current advert and flags, but this object must outlive
// them.
AdmobNetwork::Kind AdmobNetwork::Interstitial() {
    return {.format = AdFormat::Interstitial,
            .impressionType = PXConstants::INTERSTITIAL_IMPRESSION,
            .unitId = interstitialId,
            .isEnabled = isInterstitialEnabled,
            .ad = admobInterstitial,
            .isLoading = isInterstitialLoading,
            .lastAdapterName = LastInterstitialAdapterName,
            .requestFormat = "Request admob interstitial {}",
            .nonPersonalizedText = "Request non-personalized interstitial",
            .loadingText = "interstitial ads begin to load...",
            .loadedFormat = "AdmobNetwork ({}) interstitial loaded",
            .failedText = "interstitial failed to load",
            .onClosed = &AdmobNetwork::OnInterstitialClosed};
}

AdmobNetwork::Kind AdmobNetwork::Rewarded() {
    return {.format = AdFormat::Rewarded,
            .impressionType = PXConstants::REWARDED_IMPRESSION,
            .unitId = rewardedId,
            .isEnabled = isRewardedEnabled,
            .ad = admobRewarded,
            .isLoading = isRewardedLoading,
            .lastAdapterName = LastRewardedAdapterName,
            .requestFormat = "Request admob rewarded {}",
            .nonPersonalizedText = "Request non-personalized rewarded",
            .loadingText = "rewarded begin to load...",
            .loadedFormat = "AdmobNetwork ({}) rewarded loaded",
            .failedText = "rewarded ads failed to load",
            .onClosed = &AdmobNetwork::OnRewardedClosed,
            .onRewardEarned = &AdmobNetwork::OnRewardEarned};
}

void AdmobNetwork::Request(const Kind& kind) {
    if (!kind.isEnabled || kind.isLoading) return;
    // The old advert is released before the new one is created, so two of one kind are never held
    // and the kind is not ready in between.
    kind.ad.reset();
    // The format is chosen at run time, so it needs fmt::runtime to get past the compile-time
    // check.
    PXLog::LogDebug("{}", fmt::format(fmt::runtime(kind.requestFormat), kind.unitId));
    kind.ad = Installed->adMob->CreateAd(kind.format, kind.unitId, HandlersFor(kind));
    if (!PXPrivacy::IsAllowed()) PXLog::LogInfo("{}", kind.nonPersonalizedText);
    kind.ad->Load(BuildRequest());
    kind.isLoading = true;
    PXLog::LogInfo("AdmobNetwork {}", kind.loadingText);
}

AdHandlers AdmobNetwork::HandlersFor(const Kind& kind) {
    AdHandlers handlers{
        .loaded = PXExecutor::OnMainThread([kind] {
            // Clears the way for the next Request. The adapter is known once the advert has
            // loaded, and its name is stored here because the paid handler reads it later.
            kind.isLoading = false;
            *kind.lastAdapterName = AdapterName(*kind.ad);
            PXLog::LogInfo("{}", fmt::format(fmt::runtime(kind.loadedFormat), *kind.lastAdapterName));
            *YandexNetwork::Disabled = true;
        }),
        .failedToLoad = PXExecutor::OnMainThread([this, kind](const std::string& /*message*/) {
            // Must be cleared before the retry comes round, or Request would take the load as
            // still running and return.
            kind.isLoading = false;
            RetryLater(kind.ad, [this, kind] { Request(kind); });
            PXLog::LogInfo("AdmobNetwork {}", kind.failedText);
        }),
        .closed = PXExecutor::OnMainThread(this, kind.onClosed),
        .paid = PXExecutor::OnMainThread([this, kind](const AdValue& value) {
            ReportPaid(kind.impressionType, *kind.lastAdapterName, kind.unitId, value);
        }),
    };
    // Only the rewarded kind names a reward method; an interstitial leaves this handler unset.
    if (kind.onRewardEarned) handlers.rewardEarned = PXExecutor::OnMainThread(this, kind.onRewardEarned);
    return handlers;
}

// Interstitials

void AdmobNetwork::ShowInterstitial(AdCallback closeRelay) {
    onInterstitialClose = std::move(closeRelay);
    if (IsInterstitialReady()) admobInterstitial->Show();
}

// The next interstitial is requested at once, before the caller hears of the close.
void AdmobNetwork::OnInterstitialClosed() {
    Request(Interstitial());
    PXExecutor::Execute(onInterstitialClose);
}

// Rewarded videos

void AdmobNetwork::ShowRewarded(AdCallback closeRelay, AdCallback rewardRelay) {
    // A refused show returns before the callbacks are replaced, so those of an earlier video stay
    // intact.
    if (!IsRewardedReady()) return;
    onClose = std::move(closeRelay);
    onComplete = std::move(rewardRelay);
    // Remembered for the whole show, since both the reward and the close event use it to decide
    // which of them pays.
    rewardedAdapter = AdapterName(*admobRewarded);
    PXLog::LogInfo("AdmobNetwork ({}) reward show", rewardedAdapter);
    admobRewarded->Show();
}

void AdmobNetwork::OnRewardEarned() {
    if (rewardedAdapter != ADAPTER_PAYING_AT_CLOSE) GrantReward();
}

// The close callback is handed to the executor while the reward is granted directly, so a reward
// paid here reaches the caller first. The reload waits a second, and the closed advert is still
// held when its adapter is logged.
void AdmobNetwork::OnRewardedClosed() {
    PXLog::LogInfo("AdmobNetwork ({}) reward closed", AdapterName(*admobRewarded));
    PXExecutor::Execute(onClose);
    PXExecutor::Execute([this] { Request(Rewarded()); }, REWARDED_RELOAD_SECONDS);
    if (rewardedAdapter == ADAPTER_PAYING_AT_CLOSE) GrantReward();
}

// Pays at most once per video. With "vungle" the reward event pays and clears the name, so the
// close no longer compares equal to "applovin". With "applovin" the reward event is passed over
// and the close pays. A repeated event finds onComplete already emptied.
void AdmobNetwork::GrantReward() {
    PXLog::LogInfo("AdmobNetwork ({}) reward collected", rewardedAdapter);
    rewardedAdapter.clear();
    if (const AdCallback reward = std::exchange(onComplete, {})) reward();
}

// The banner

void AdmobNetwork::OnLoadBanner(bool positionAtBottom) {
    // Set before anything loads, because OnBannerLoaded reads it to choose between showing and
    // hiding.
    showBanner = true;
    // An existing banner is shown again where it is; the position counts only when the banner is
    // created.
    if (admobBanner) return admobBanner->Show();
    bannerId = UnitId(Identifiers::Admob_banner_main, Identifiers::Admob_banner);
    if (!bannerId.empty()) CreateBanner(positionAtBottom);
}

void AdmobNetwork::CreateBanner(bool positionAtBottom) {
    AdHandlers handlers{
        .loaded = PXExecutor::OnMainThread(this, &AdmobNetwork::OnBannerLoaded),
        .failedToLoad =
            PXExecutor::OnMainThread([](const std::string&) { PXLog::LogInfo("AdmobNetwork banner failed to load"); }),
        .paid = PXExecutor::OnMainThread(
            [this](const AdValue& value) { ReportPaid(PXConstants::BANNER_IMPRESSION, NO_ADAPTER, bannerId, value); }),
    };
    const BannerPosition position = positionAtBottom ? BannerPosition::Bottom : BannerPosition::Top;
    admobBanner = Installed->adMob->CreateSmartBanner(bannerId, position, std::move(handlers));
    admobBanner->Load(BuildRequest());
    admobBanner->Show();
    PXLog::LogInfo("AdmobNetwork banner ads (bottom={}) begin to load...", ToText(positionAtBottom));
}

// A load may finish after OnHideBanner, so the latest wish decides and not the fact of loading.
void AdmobNetwork::OnBannerLoaded() {
    PXLog::LogInfo("AdmobNetwork banner loaded");
    showBanner ? admobBanner->Show() : admobBanner->Hide();
}

void AdmobNetwork::OnHideBanner() {
    showBanner = false;
    if (admobBanner) admobBanner->Hide();
}

// Revenue

void AdmobNetwork::ReportPaid(const std::string& type, const std::string& adapter, const std::string& unitId,
                              const AdValue& value) {
    const double revenue = double(value.micros) / MICROS_PER_UNIT;
    PXLog::LogDebug("AdImpression Precision: {0}, Value: ${1} ({2} micros), Currency: {3}", value.precision, revenue,
                    value.micros, value.currencyCode);
    // The network name carries the adapter: "admob-applovin", or "admob-admob" when no known
    // adapter served the advert.
    OnPaidEvent.Raise(revenue, value.currencyCode, fmt::format("admob-{}", adapter), type);
    try {
        // The callback may be unset, and calling an empty std::function would throw. What it
        // throws itself is logged, and OnPaidEvent has been raised by then.
        if (*OnPaidEventStatic) (*OnPaidEventStatic)(type, value, adapter, unitId);
    } catch (const std::exception& failure) {
        PXLog::LogDebug("Unable to track adImpression: {0}", failure.what());
    }
}

}  // namespace px
