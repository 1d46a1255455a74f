#pragma once

#include "Packages/com.px.sdk/analytics/AbstractAnalytics.h"
#include "engine/base/RunLocal.h"

namespace px {

/// Reports to Amplitude, for users in the allowed countries. That decision is taken once and kept.
class AmplitudeAnalytics : public AbstractAnalyticsWithImpressionLevel {
public:
    using AbstractAnalytics::SendEvent;

    /// Goes out with the next revenue or purchase.
    static void SetRevenueProperty(const std::string& name, const Property& value) {
        _pendingRevenueProperties->Set(name, value);
    }

    PXStructs::AnalyticNetwork GetType() const override { return PXStructs::AnalyticNetwork::Amplitude; }
    void Init() override;
    void SetCollectDataAvailable(bool isAvailable) override;
    void SetUserProperties(const Properties& properties) override;
    void SetUserProperty(const std::string& title, const Property& value) override {
        SetUserProperties({{title, value}});
    }
    void SendEvent(const std::string& name, const Properties& properties) override;
    void TrackRevenue(const std::string& item, double revenue, const std::string& currency, const std::string& title,
                      const std::string& category) override;
    void TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                       const std::string& receipt, const std::string& signature) override;

private:
    void Start();
    /// False unless started. The client is kept offline until the install referrer is known.
    bool PrepareToReport();
    void SetPlayingDays();

    static inline engine::RunLocal<Properties> _pendingRevenueProperties;

    bool isInited = false;
    bool isOffline = true;
    /// -1 until it has been worked out, once a run.
    int daysOfPlayingInt = -1;
};

}  // namespace px
