/*
 * Implements the analytics interface without any service behind it, writing a debug line for each
 * user property, customer id or event call; event names are logged, but property values and ids
 * are left out.
 */
#pragma once

#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk/analytics/AbstractAnalytics.h"

namespace px {

/// A back-end that only logs what it is asked.
class DummyAnalytics : public AbstractAnalytics {
public:
    using AbstractAnalytics::SendEvent;

    PXStructs::AnalyticNetwork GetType() const override { return PXStructs::AnalyticNetwork::Dummy; }
    // Nothing has to be started, so the other calls work before this one too.
    void Init() override {}
    void SetUserProperties(const Properties&) override { PXLog::LogDebug("Analytics SetUserProperties"); }
    void SetUserProperty(const std::string&, const Property&) override { PXLog::LogDebug("Analytics SetUserProperty"); }
    void SetCustomerUserID(const std::string&) override { PXLog::LogDebug("Analytics SetCustomerUserID"); }
    void SendEvent(const std::string& name, const Properties&) override {
        PXLog::LogDebug("Analytics sendEvent {}", name);
    }
};

}  // namespace px
