#pragma once

#include <optional>

#include "Packages/com.px.sdk/analytics/AbstractAnalytics.h"
#include "clients/analytics/AnalyticsClients.h"
#include "engine/base/Event.h"
#include "engine/base/RunLocal.h"

namespace px {

/// Reports retention and revenue to Firebase, and fetches its remote configuration. It starts only with consent.
class FirebaseAnalytics : public AbstractAnalyticsWithImpressionLevel {
public:
    static inline engine::RunLocal<bool> RemoteConfigFetched;
    static inline engine::RunLocal<bool> RemoteConfigFetchStatus;
    static inline engine::RunLocal<engine::Event<bool>> OnRemoteConfigFetched;

    PXStructs::AnalyticNetwork GetType() const override { return PXStructs::AnalyticNetwork::Firebase; }
    void Init() override;
    /// Switching it off is for the rest of the run.
    void SetCollectDataAvailable(bool isAvailable) override;
    void SetUserProperty(const std::string& title, const Property& value) override;
    void SetCustomerUserID(const std::string& id) override;
    void SendEvent(const std::string& name) override { LogEvent(name, {}); }
    void SendEvent(const std::string& name, const Properties& properties) override;
    void TrackRevenue(const std::string& item, double revenue, const std::string& currency, const std::string& title,
                      const std::string& category) override;

private:
    void OnDependenciesChecked(const std::string& status);
    void SendRetention();
    static void FetchRemoteConfig();
    static void OnFetched(const clients::FirebaseClient::FetchResult& result);
    void LogEvent(const std::string& name, const Properties& properties) const;

    /// Held while the back-end runs.
    std::optional<std::string> _application;
};

}  // namespace px
