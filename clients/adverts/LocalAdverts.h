#pragma once

#include "clients/adverts/AdvertClients.h"

namespace clients {

/// What a local advert client serves in place of a network's adverts, and what it has been asked for.
struct LocalAdSupply {
    struct Order {
        AdFormat format;
        std::string unitId;
        AdRequest request;
    };

    bool failsToLoad = false;
    std::string adapterClassName;
    /// A placeholder earns nothing.
    AdValue value;
    std::optional<std::string> impressionData;

    std::vector<Order> orders;
};

/// Loads after a moment, and shows placeholder cards.
class LocalAdMob : public AdMobClient, public LocalAdSupply {
public:
    AdapterConsent adapterConsent;

    void SetAdapterConsent(const AdapterConsent& consent) override { adapterConsent = consent; }
    void ApplyDefaultRequestConfiguration() override {}
    void Initialize(std::function<void(std::vector<AdapterStatus>)> onComplete) override;
    std::unique_ptr<FullScreenAd> CreateAd(AdFormat format, const std::string& unitId, AdHandlers handlers) override;
    std::unique_ptr<BannerView> CreateSmartBanner(const std::string& unitId, BannerPosition position,
                                                  AdHandlers handlers) override;
};

/// Loads after a moment, and shows placeholder cards.
class LocalYandex : public YandexClient, public LocalAdSupply {
public:
    std::optional<bool> userConsent;

    void SetUserConsent(bool consent) override { userConsent = consent; }
    std::unique_ptr<FullScreenAd> CreateAd(AdFormat format, const std::string& blockId, AdHandlers handlers) override;
};

}  // namespace clients
