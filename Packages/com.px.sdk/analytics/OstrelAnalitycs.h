#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "Packages/com.px.sdk.core.utils/PXText.h"
#include "Packages/com.px.sdk/analytics/AbstractAnalytics.h"
#include "Packages/com.px.sdk/analytics/Backoff.h"
#include "Packages/com.px.sdk/analytics/OstrelEvent.h"
#include "engine/base/RunLocal.h"

namespace px {

struct WWWLoaderResult;

/// Reports to the publisher's event service. Records wait in a stored queue until the referrer, the install time
/// and the user's id are known, and leave it only once the service has taken them: delivery is at least once. They
/// are posted one at a time, in order, and after a failure only once the service has been left alone for a while.
class OstrelAnalitycs : public AbstractAnalyticsWithImpressionLevel {
public:
    static constexpr const char* LibVersion = "0.5";

    using AbstractAnalytics::SendEvent;

    /// Empty until shortly after the start.
    static const std::string& GetUuid() { return *cachedUuid; }
    /// Goes out with the next revenue or purchase.
    static void SetImpressionParameter(const std::string& name, const Property& value) {
        impressionEventDataParameters->Set(name, value);
    }

    PXStructs::AnalyticNetwork GetType() const override { return PXStructs::AnalyticNetwork::Ostrel; }
    void Init() override;
    void SetCollectDataAvailable(bool isAvailable) override { collectPersonalData = isAvailable; }
    void SetUserProperty(const std::string& title, const Property& value) override;
    void SetCustomerUserID(const std::string& id) override;
    void SendEvent(const std::string& name, const Properties& properties) override;
    void OnPause(bool status) override;
    void TrackRevenue(const std::string& item, double revenue, const std::string& currency, const std::string& title,
                      const std::string& category) override;
    void TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                       const std::string& receipt, const std::string& signature) override;

private:
    struct WorldTimeApiResponse {
        std::int64_t unixtime = 0;
        void Fields(auto&& field) { field("unixtime", unixtime); }
    };
    enum class Attempt { First, Second };

    void Load();
    void Save() const;
    static void KeepText(OstrelEvent& record);
    void RequestInstallTime();
    void OnWorldTime(const WWWLoaderResult& result);
    void CacheIds();

    OstrelEvent Build(const std::string& name, const Properties& properties);
    OstrelEvent BuildRevenue(const std::string& name, double revenue, const Properties& properties);
    void Add(OstrelEvent record);

    void Flush();
    bool CanSend() const;
    void PostNext();
    void Address(OstrelEvent& record) const;
    void Post(OstrelEvent& record, Attempt attempt);
    void OnPosted(const std::string& euid, Attempt attempt, const WWWLoaderResult& result);
    void PostAgain(const std::string& euid);

    static inline engine::RunLocal<std::string> sessionGuid{[] { return text::NewGuid(); }};
    static inline engine::RunLocal<std::string> cachedUuid;
    static inline engine::RunLocal<std::optional<std::string>> cachedAdvId;
    static inline engine::RunLocal<Properties> impressionEventDataParameters;

    std::string serverUrl;
    /// Oldest first.
    std::deque<OstrelEvent> toSendQueue;
    std::vector<Tuple> userProperties;
    bool isInited = false;
    bool collectPersonalData = false;
    bool attStatus = false;
    double lastInGameSavedGameTime = 0;
    /// A record is in the air, or waits for its second attempt.
    bool _isPosting = false;
    Backoff _backoff;
};

}  // namespace px
