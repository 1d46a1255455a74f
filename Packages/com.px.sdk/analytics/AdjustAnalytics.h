/*
 * Declares an analytics back-end that overrides the start, data-collection, pause, event, revenue
 * and purchase calls, and keeps its start state, a table of event tokens and a play-time mark
 * between them.
 */
#pragma once

#include "Packages/com.px.sdk/analytics/AbstractAnalytics.h"

namespace px {

/// Reports launches, retention, play time and revenue to Adjust. An event that has no token is dropped.
class AdjustAnalytics : public AbstractAnalyticsWithImpressionLevel {
public:
    using AbstractAnalytics::SendEvent;

    PXStructs::AnalyticNetwork GetType() const override { return PXStructs::AnalyticNetwork::Adjust; }
    void Init() override;
    void SetCollectDataAvailable(bool isAvailable) override;
    // Overriding this one overload would hide the base class's other SendEvent forms, so the
    // using-declaration above brings them back for callers that hold this type.
    void SendEvent(const std::string& name, const Properties& properties) override;
    void OnPause(bool status) override;
    void TrackRevenue(const std::string& item, double revenue, const std::string& currency, const std::string& title,
                      const std::string& category) override;
    void TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                       const std::string& receipt, const std::string& signature) override;

private:
    void ReadEventTokens();
    void Start();
    void SendLaunchEvents();
    void CheckPlayTime();

    bool isInited = false;
    engine::OrderedMap<std::string, std::string> adjustEventTokens;
    double lastInGameSavedGameTime = 0;
};

}  // namespace px
