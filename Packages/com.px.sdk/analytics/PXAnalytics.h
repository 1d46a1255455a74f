#pragma once

#include <memory>
#include <optional>

#include "Packages/com.px.sdk.core.utils/PXConfig.h"
#include "Packages/com.px.sdk/analytics/AbstractAnalytics.h"

namespace px {

/// Owns a back-end for each service that the configuration resource names, and passes on to them every pause and
/// every paid impression. Main thread only.
class PXAnalytics {
public:
    void Init(const PXConfig& config);
    void SendAdImpression(double revenue, const std::string& currency, const std::string& networkName,
                          const std::string& type);
    void OnPause(bool status);

    /// Null when the service has no back-end.
    AbstractAnalytics* Backend(PXStructs::AnalyticNetwork network) const;
    void SendEvent(const std::string& name, const std::optional<Properties>& properties,
                   PXStructs::AnalyticNetwork targetNetwork) const;
    void SetUserProperties(const Properties& properties, PXStructs::AnalyticNetwork targetNetwork) const;
    void SetUserProperty(const std::string& name, const Property& value,
                         PXStructs::AnalyticNetwork targetNetwork) const;

private:
    template <class Service>
    void Create(PXStructs::Identifiers identifier, const char* skipMessage);

    engine::OrderedMap<PXStructs::AnalyticNetwork, std::unique_ptr<AbstractAnalytics>> networks;
};

}  // namespace px
