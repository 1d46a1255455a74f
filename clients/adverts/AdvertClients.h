#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace clients {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition { Top, Bottom };

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// What one impression paid.
struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode = "USD";
    std::string precision = "Unknown";
};

/// What an advert tells its owner, on any thread, until it is destroyed. Each may be left empty.
struct AdHandlers {
    std::function<void()> loaded;
    std::function<void(std::string message)> failedToLoad;
    std::function<void()> closed;
    std::function<void()> rewardEarned;
    /// How AdMob reports an impression.
    std::function<void(AdValue)> paid;
    /// How Yandex does.
    std::function<void(std::optional<std::string> rawData)> impression;
};

/// An interstitial or a rewarded video. It is shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// Of the adapter that served it; empty when there is none. May throw.
    virtual std::string MediationAdapterClassName() const = 0;
};

/// A strip as wide as the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float HeightInPixels() const = 0;
};

/// The user's consent, in the form that each mediation adapter takes it.
struct AdapterConsent {
    bool ironSource = false;
    std::string adColony;
    bool appLovin = false;
    std::map<std::string, bool> engineAdsMetaData;
    bool pangle = false;
    bool pangleDoNotSell = false;
};

struct AdapterStatus {
    std::string adapter;
    std::string state;
    std::string description;
};

class AdMobClient {
public:
    virtual ~AdMobClient() = default;

    virtual void SetAdapterConsent(const AdapterConsent& consent) = 0;
    virtual void ApplyDefaultRequestConfiguration() = 0;
    /// Completes on any thread.
    virtual void Initialize(std::function<void(std::vector<AdapterStatus>)> onComplete) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateAd(AdFormat format, const std::string& unitId, AdHandlers handlers) = 0;
    virtual std::unique_ptr<BannerView> CreateSmartBanner(const std::string& unitId, BannerPosition position,
                                                          AdHandlers handlers) = 0;
};

class YandexClient {
public:
    virtual ~YandexClient() = default;

    virtual void SetUserConsent(bool consent) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateAd(AdFormat format, const std::string& blockId,
                                                   AdHandlers handlers) = 0;
};

}  // namespace clients
