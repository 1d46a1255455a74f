/*
 * Runs Firebase through a chain of callbacks. Init asks for a dependency check if there is
 * consent; a good answer records the application, turns collection on, and schedules the retention
 * event and the remote configuration. The held application is the switch for the rest: properties,
 * ids, events and revenue are dropped while it is empty. The outcome of the fetch is published in
 * two run-wide flags and an event.
 */
#include "Packages/com.px.sdk/analytics/FirebaseAnalytics.h"

#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.utils/PXConstants.h"
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk/analytics/Markers.h"
#include "clients/Clients.h"
#include "engine/base/Unicode.h"

namespace px {

using clients::FirebaseClient;
using engine::Log;

namespace {

constexpr const char* FIRST_OPEN_KEY = "x80x38vq687pr7z723a6_fib_first_open_sent";
constexpr const char* RETENTION_KEY = "x80x38vq687pr7z723a6_fib_retention1_sent";
constexpr const char* REWARDED_COUNTER_KEY = "x80x38vq687pr7z723a6_fib_rewarded_counter";
constexpr std::size_t LONGEST_PROPERTY_NAME = 24, LONGEST_PROPERTY_VALUE = 36;

FirebaseClient& Client() {
    return *clients::Installed->firebase;
}

// Counts UTF-16 units, not bytes: a 30-letter title keeps its first 24 letters, while 36 Cyrillic
// letters pass whole though they take 72 bytes in UTF-8. Shorter text is returned unchanged.
std::string Cut(const std::string& text, std::size_t characters) {
    return engine::ToUtf8(engine::ToUtf16(text).substr(0, characters));
}

}  // namespace

void FirebaseAnalytics::Init() try {
    if (!PXPrivacy::IsAllowed()) return;
    PXLog::LogInfo("Begin init Firebase...");
    Client().CheckAndFixDependencies(PXExecutor::OnMainThread(this, &FirebaseAnalytics::OnDependenciesChecked));
} catch (const std::exception& failure) {
    PXLog::LogError("{}", failure.what());
}

void FirebaseAnalytics::OnDependenciesChecked(const std::string& status) {
    if (status != FirebaseClient::AVAILABLE)
        return PXLog::LogError("Could not resolve all Firebase dependencies: {0}", status);
    // From here on the guards on _application let calls through, so this has to come before the
    // retention event is scheduled. With any other status it stays empty and the back-end stays
    // silent.
    _application = Client().DefaultApplication();
    Client().SetCollectionEnabled(true);
    Log::Info("Firebase have inited!");
    PXExecutor::Execute([this] { SendRetention(); }, markers::LAUNCH_DELAY);
    PXExecutor::Execute(FetchRemoteConfig);
}

void FirebaseAnalytics::SendRetention() {
    if (markers::ClaimRetention(FIRST_OPEN_KEY, RETENTION_KEY)) SendEvent("retention_1");
}

void FirebaseAnalytics::FetchRemoteConfig() try {
    PXLog::LogInfo("Begin load remote FiR config");
    Client().FetchAndActivateRemoteConfig(PXExecutor::OnMainThread(&OnFetched));
} catch (const std::exception& failure) {
    // A fetch that throws at its start ends in the same place as one that fails later, so
    // listeners get an answer either way.
    OnFetched({.error = failure.what()});
}

void FirebaseAnalytics::OnFetched(const FirebaseClient::FetchResult& result) {
    if (!result.error.empty()) Log::Error("{}", result.error);
    *RemoteConfigFetched = true;
    *RemoteConfigFetchStatus = result.isActivated && result.error.empty();
    // Raised last, so a listener that reads the two flags finds them already set. The status is
    // true for a configuration that was activated without an error.
    OnRemoteConfigFetched->Raise(*RemoteConfigFetchStatus);
}

void FirebaseAnalytics::SetCollectDataAvailable(bool isAvailable) {
    // A true is ignored, as this method has no way to turn collection on again; before the start
    // there is nothing to turn off.
    if (isAvailable || !_application) return;
    Client().SetCollectionEnabled(false);
    // Emptying this makes the guards drop later calls before they reach the client.
    _application.reset();
}

void FirebaseAnalytics::SetUserProperty(const std::string& title, const Property& value) {
    if (!_application) return;
    Client().SetUserProperty(Cut(title, LONGEST_PROPERTY_NAME), Cut(clients::ToText(value), LONGEST_PROPERTY_VALUE));
}

void FirebaseAnalytics::SetCustomerUserID(const std::string& id) {
    if (_application) Client().SetUserId(id);
}

void FirebaseAnalytics::SendEvent(const std::string& name, const Properties& properties) {
    Log::Info("Send event to firebase {}", name);
    LogEvent(name, properties);
}

void FirebaseAnalytics::LogEvent(const std::string& name, const Properties& properties) const {
    if (!_application) return;
    Properties parameters;
    for (const auto& [key, value] : properties) {
        // Firebase event parameters are text or numbers, so a bool goes as text.
        parameters.Set(key, std::holds_alternative<bool>(value) ? clients::ToText(value) : clients::Widened(value));
    }
    Client().LogEvent(name, parameters);
}

void FirebaseAnalytics::TrackRevenue(const std::string&, double revenue, const std::string& currency,
                                     const std::string& title, const std::string&) {
    // Returns before the counter is touched, so videos watched while the back-end is off do not
    // count towards a milestone.
    if (!_application) return;
    LogEvent(
        "ecommerce_purchase",
        {{"type", title}, {FirebaseClient::VALUE_PARAMETER, revenue}, {FirebaseClient::CURRENCY_PARAMETER, currency}});
    if (title != PXConstants::REWARDED_IMPRESSION) return;
    // The 3rd rewarded impression, for example, sends "rew_3" after its purchase event; the 4th
    // sends no milestone.
    if (const auto milestone = markers::CountRewarded(REWARDED_COUNTER_KEY)) SendEvent(*milestone);
}

}  // namespace px
