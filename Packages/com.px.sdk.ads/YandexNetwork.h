#pragma once

#include <optional>

#include "Packages/com.px.sdk.ads/NetworkSingleton.h"
#include "Packages/com.px.sdk.ads/NetworkSupport.h"

namespace px {

/// Yandex's interstitials and videos, for users in Russia whom AdMob does not serve.
/// The client's events are brought to the main thread before they touch anything here.
class YandexNetwork : public NetworkSingleton, public INetworkInterstitial, public INetworkRewarded {
public:
    /// Set for the rest of the run once AdMob has loaded an advert.
    static inline engine::RunLocal<bool> Disabled;

    void OnInitInterstitial() override;
    void OnBeginLoadInterstitial() override;
    bool IsInterstitialReady() const override { return !*Disabled && IsLoaded(interstitial); }
    void ShowInterstitial(AdCallback closeRelay) override;
    bool IsInterstitialEnabled() const override { return !interstitialAdUnitId.empty(); }

    /// Both block ids are read on the interstitial side.
    void OnInitRewarded() override {}
    void OnBeginLoadRewarded() override;
    bool IsRewardedReady() const override { return !*Disabled && IsLoaded(rewardedAd); }
    void ShowRewarded(AdCallback closeRelay, AdCallback rewardRelay) override;
    bool IsRewardedEnabled() const override { return !rewardedAdUnitId.empty(); }

private:
    /// One kind of advert: the members that belong to it, and its wording in the log.
    struct Kind {
        clients::AdFormat format;
        const std::string& blockId;
        FullScreenAdPtr& ad;
        bool& isLoading;
        const AdCallback& closeRelay;
        const char* impressionType;
        const char* loadingText;
        const char* loadedText;
        const char* failedText;
    };

    void Load(const Kind& kind);
    clients::AdHandlers HandlersFor(const Kind& kind);
    void ReportImpression(const char* type, const std::optional<std::string>& rawData) const;

    std::string interstitialAdUnitId, rewardedAdUnitId;
    FullScreenAdPtr interstitial, rewardedAd;
    bool isInterstitialLoading = false, isRewardedLoading = false;
    AdCallback onInterstitialClose;
    /// Of the video being shown.
    AdCallback onClose, onComplete;
};

}  // namespace px
