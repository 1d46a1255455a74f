#pragma once

#include "Packages/com.px.sdk.ads/NetworkSingleton.h"
#include "Packages/com.px.sdk.ads/NetworkSupport.h"

namespace px {

/// AdMob and its mediation adapters. It keeps one interstitial and one video loaded, and runs the banner.
/// The client's events are brought to the main thread before they touch anything here.
class AdmobNetwork : public NetworkSingleton,
                     public INetworkInterstitial,
                     public INetworkRewarded,
                     public INetworkBanner {
public:
    /// The name of the adapter when none served the advert.
    static constexpr const char* NO_ADAPTER = "admob";

    /// Of the advert of each kind that was loaded last.
    static inline engine::RunLocal<std::string> LastInterstitialAdapterName{[] { return NO_ADAPTER; }};
    static inline engine::RunLocal<std::string> LastRewardedAdapterName{[] { return NO_ADAPTER; }};
    /// After each OnPaidEvent: the type, the client's value, the adapter and the unit id.
    static inline engine::RunLocal<
        std::function<void(const std::string&, const clients::AdValue&, const std::string&, const std::string&)>>
        OnPaidEventStatic;

    void OnInitInterstitial() override;
    void OnBeginLoadInterstitial() override;
    bool IsInterstitialReady() const override { return isInterstitialEnabled && IsLoaded(admobInterstitial); }
    void ShowInterstitial(AdCallback closeRelay) override;
    bool IsInterstitialEnabled() const override { return isInterstitialEnabled; }

    // Videos are set up and loaded together with interstitials.
    void OnInitRewarded() override {}
    void OnBeginLoadRewarded() override {}
    bool IsRewardedReady() const override { return isRewardedEnabled && IsLoaded(admobRewarded); }
    void ShowRewarded(AdCallback closeRelay, AdCallback rewardRelay) override;
    bool IsRewardedEnabled() const override { return isRewardedEnabled; }

    void OnInitBanner() override {}
    void OnHideBanner() override;
    void OnLoadBanner(bool positionAtBottom) override;
    float GetBannerHeightInPixels() const override { return admobBanner ? admobBanner->HeightInPixels() : 0; }

private:
    void OnClientInited(const std::vector<clients::AdapterStatus>& adapters);

    /// One kind of full-screen advert: the members that belong to it, its own events and its wording in the log.
    struct Kind {
        clients::AdFormat format;
        const char* impressionType;
        const std::string& unitId;
        const bool& isEnabled;
        FullScreenAdPtr& ad;
        bool& isLoading;
        engine::RunLocal<std::string>& lastAdapterName;
        /// The log's lines, whole; those with {} take the unit id or the adapter's name.
        const char* requestFormat;
        const char* nonPersonalizedText;
        const char* loadingText;
        const char* loadedFormat;
        const char* failedText;
        void (AdmobNetwork::*onClosed)();
        void (AdmobNetwork::*onRewardEarned)() = nullptr;
    };
    Kind Interstitial();
    Kind Rewarded();

    /// Nothing while the kind is disabled or loading.
    void Request(const Kind& kind);
    clients::AdHandlers HandlersFor(const Kind& kind);

    void OnInterstitialClosed();
    void OnRewardEarned();
    void OnRewardedClosed();
    void GrantReward();

    void CreateBanner(bool positionAtBottom);
    void OnBannerLoaded();

    void ReportPaid(const std::string& type, const std::string& adapter, const std::string& unitId,
                    const clients::AdValue& value);

    std::string interstitialId, rewardedId, bannerId;
    bool isInterstitialEnabled = false, isRewardedEnabled = false;
    FullScreenAdPtr admobInterstitial, admobRewarded;
    std::unique_ptr<clients::BannerView> admobBanner;
    bool isInterstitialLoading = false, isRewardedLoading = false;
    AdCallback onInterstitialClose;
    /// Of the video being shown.
    AdCallback onClose, onComplete;
    std::string rewardedAdapter;
    bool showBanner = false;
};

}  // namespace px
