#include "Packages/com.px.sdk/analytics/PXAnalytics.h"

#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk/analytics/AdjustAnalytics.h"
#include "Packages/com.px.sdk/analytics/AmplitudeAnalytics.h"
#include "Packages/com.px.sdk/analytics/FacebookAnalytics.h"
#include "Packages/com.px.sdk/analytics/FirebaseAnalytics.h"
#include "Packages/com.px.sdk/analytics/OstrelAnalitycs.h"
#include "Packages/com.px.sdk/analytics/PlovexAnalytics.h"

namespace px {

using PXStructs::AnalyticNetwork;
using PXStructs::Identifiers;

template <class Service>
void PXAnalytics::Create(Identifiers identifier, const char* skipMessage) {
    if (!PXIdentifiers::Has(identifier)) return PXLog::LogInfo("{}", skipMessage);
    auto backend = std::make_unique<Service>();
    const AnalyticNetwork network = backend->GetType();
    networks.Set(network, std::move(backend));
}

void PXAnalytics::Init(const PXConfig&) {
    Create<AmplitudeAnalytics>(Identifiers::Amplitude, "Skip Amplitude analytics");
    Create<AdjustAnalytics>(Identifiers::Adjust_app_token, "Skip Adjust analytics");
    Create<FacebookAnalytics>(Identifiers::Facebook_app_id, "Skip Facebook analytics");
    Create<FirebaseAnalytics>(Identifiers::Firebase_json, "Skip Firebase analytics");
    Create<OstrelAnalitycs>(Identifiers::Ostrel_url, "Skip Ostrel analytics");
    Create<PlovexAnalytics>(Identifiers::Plovex_url, "Skip Plovex analytics");
    for (const auto& [network, backend] : networks) backend->Init();
    PXExecutor::Instance().OnApplicationPauseEvent.Add(this, &PXAnalytics::OnPause);
}

void PXAnalytics::SendAdImpression(double revenue, const std::string& currency, const std::string& networkName,
                                   const std::string& type) {
    for (const auto& [network, backend] : networks) {
        auto* tracker = dynamic_cast<AbstractAnalyticsWithImpressionLevel*>(backend.get());
        if (!tracker) continue;
        // One client's failure must not cost the others their impression.
        engine::Guarded("an analytics back-end",
                        [&] { tracker->TrackRevenue(networkName, revenue, currency, type, "impression"); });
    }
}

void PXAnalytics::OnPause(bool status) {
    for (const auto& [network, backend] : networks) backend->OnPause(status);
}

AbstractAnalytics* PXAnalytics::Backend(AnalyticNetwork network) const {
    const auto* found = networks.Find(network);
    return found ? found->get() : nullptr;
}

void PXAnalytics::SendEvent(const std::string& name, const std::optional<Properties>& properties,
                            AnalyticNetwork targetNetwork) const {
    AbstractAnalytics* backend = Backend(targetNetwork);
    if (!backend) return;
    PXLog::LogDebug("Send {0} event to {1}", name, NameOf(targetNetwork));
    properties ? backend->SendEvent(name, *properties) : backend->SendEvent(name);
}

void PXAnalytics::SetUserProperties(const Properties& properties, AnalyticNetwork targetNetwork) const {
    if (AbstractAnalytics* backend = Backend(targetNetwork)) backend->SetUserProperties(properties);
}

void PXAnalytics::SetUserProperty(const std::string& name, const Property& value, AnalyticNetwork targetNetwork) const {
    if (AbstractAnalytics* backend = Backend(targetNetwork)) backend->SetUserProperty(name, value);
}

}  // namespace px
