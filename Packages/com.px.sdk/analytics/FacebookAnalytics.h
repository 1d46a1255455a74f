#pragma once

#include "Packages/com.px.sdk/analytics/AbstractAnalytics.h"

namespace px {

/// Reports retention and watched videos to Facebook, under its standard event names. It starts only with consent.
class FacebookAnalytics : public AbstractAnalyticsWithImpressionLevel {
public:
    using AbstractAnalytics::SendEvent;

    PXStructs::AnalyticNetwork GetType() const override { return PXStructs::AnalyticNetwork::Facebook; }
    /// Throws when there is an app id but no client token.
    void Init() override;
    void SendEvent(const std::string& name, const Properties& properties) override;
    void OnPause(bool status) override;
    void TrackRevenue(const std::string& item, double revenue, const std::string& currency, const std::string& title,
                      const std::string& category) override;

private:
    void OnClientInited();
    void SendRetention();

    bool isInited = false;
};

}  // namespace px
