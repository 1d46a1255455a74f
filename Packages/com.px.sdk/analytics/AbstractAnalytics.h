#pragma once

#include <string>

#include "Packages/com.px.sdk.core.utils/PXStructs.h"
#include "clients/analytics/Properties.h"

namespace px {

using clients::Properties;
using clients::Property;

/// One service that events are reported to. A back-end that has not started ignores every call, and one whose
/// service has no use for an operation leaves it as it is here.
class AbstractAnalytics {
public:
    virtual ~AbstractAnalytics() = default;

    virtual PXStructs::AnalyticNetwork GetType() const = 0;
    virtual void Init() = 0;
    /// Switches the collection of personal data.
    virtual void SetCollectDataAvailable(bool /*isAvailable*/) {}
    virtual void SetUserProperties(const Properties& properties) {
        for (const auto& [title, value] : properties) SetUserProperty(title, value);
    }
    virtual void SetUserProperty(const std::string& /*title*/, const Property& /*value*/) {}
    virtual void SetCustomerUserID(const std::string& /*id*/) {}
    virtual void SendEvent(const std::string& name) { SendEvent(name, {}); }
    virtual void SendEvent(const std::string& name, const Properties& properties) = 0;
    /// True when the application pauses, false when it resumes.
    virtual void OnPause(bool /*status*/) {}
};

/// A back-end that also records revenue.
class AbstractAnalyticsWithImpressionLevel : public AbstractAnalytics {
public:
    /// One paid impression: `item` is the advert network and `title` the type of advert.
    virtual void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                              const std::string& title, const std::string& category) = 0;
    virtual void TrackPurchase(const std::string& /*productId*/, const std::string& /*currencyCode*/,
                               double /*unitPrice*/, const std::string& /*receipt*/, const std::string& /*signature*/) {
    }
};

}  // namespace px
