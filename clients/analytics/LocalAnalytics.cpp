/*
 * Answers the analytics interfaces on the spot or after a short wait, and turns what is reported
 * into log lines. Everything written passes through Write; Amplitude and Adjust reach it through
 * their own Report, which drops the line when the client is opted out or disabled. Device ids come
 * from the installation's ids, and calls that take a callback answer through Later and CallBack.
 */
#include "clients/analytics/LocalAnalytics.h"

#include "clients/ClientThread.h"
#include "clients/InstallationIds.h"
#include "engine/base/Log.h"

namespace clients {
namespace {

constexpr float ANSWER_SECONDS = 0.1f;

// Appends each property as name=value, in the map's order. A Firebase user property "level" of "3"
// gives "Firebase (local): user level=3".
void Write(std::string_view client, std::string what, const Properties& properties = {}) {
    for (const auto& [name, value] : properties) what += fmt::format(" {}={}", name, ToText(value));
    engine::Log::Info("{} (local): {}", client, what);
}

}  // namespace

// Amplitude

void LocalAmplitude::SetOffline(bool isOffline) {
    Report(isOffline ? "offline" : "online");
}

void LocalAmplitude::Initialize(const std::string&) {
    _deviceId = InstallationId("LocalDevice AmplitudeId");
}

void LocalAmplitude::SetUserProperties(const Properties& properties) {
    Report("user", properties);
}

void LocalAmplitude::LogEvent(const std::string& name, const Properties& properties) {
    Report("event " + name, properties);
}

// Receipt and signature are left out of the line on purpose of the log's rule; type, quantity,
// price and product are enough to follow a purchase.
void LocalAmplitude::LogRevenue(const Revenue& revenue) {
    Report(fmt::format("{} revenue {} x {} for {}", revenue.type, revenue.quantity, revenue.price, revenue.productId),
           revenue.properties);
}

void LocalAmplitude::Report(const std::string& what, const Properties& properties) const {
    if (!_isOptedOut) Write("Amplitude", what, properties);
}

// Adjust

void LocalAdjust::Start(const Configuration&) {
    _deviceId = InstallationId("LocalDevice AdjustId");
}

void LocalAdjust::TrackEvent(const Event& event) {
    // Without revenue this is empty and the line ends at the event; 1.5 and "EUR" add " for 1.5
    // EUR".
    const std::string revenue =
        event.revenue ? fmt::format(" for {} {}", event.revenue->amount, event.revenue->currency) : "";
    // Only the callback parameters are written, not the partner's.
    Report("event " + event.token + revenue, event.callbackParameters);
}

void LocalAdjust::TrackAdRevenue(const AdRevenue& revenue) {
    Report(fmt::format("revenue {} {} from {} for {}", revenue.revenue.amount, revenue.revenue.currency,
                       revenue.network, revenue.unit));
}

void LocalAdjust::Report(const std::string& what, const Properties& properties) const {
    if (_isEnabled) Write("Adjust", what, properties);
}

// Facebook

void LocalFacebook::Initialize(const std::string&, const std::string&, const std::string&,
                               std::function<void()> onComplete) {
    Later(ANSWER_SECONDS, [this, onComplete = std::move(onComplete)] {
        // Set before the callback runs, so that the callback can ask IsInitialized. A failed start
        // calls back too, with the flag false.
        _isInitialized = !failsToStart;
        CallBack(onComplete);
    });
}

void LocalFacebook::ActivateApp() {
    Write("Facebook", "app activated");
}

void LocalFacebook::LogAppEvent(const std::string& name, const Properties& parameters) {
    Write("Facebook", "event " + name, parameters);
}

void LocalFacebook::LogPurchase(double amount, const std::string& currency, const Properties& parameters) {
    Write("Facebook", fmt::format("purchase {} {}", amount, currency), parameters);
}

// Firebase

void LocalFirebase::CheckAndFixDependencies(std::function<void(std::string)> onComplete) {
    // The status is read when the answer is due, so a change made during the wait still counts.
    // The client must outlive that wait.
    Later(ANSWER_SECONDS, [this, onComplete = std::move(onComplete)] { CallBack(onComplete, dependencyStatus); });
}

void LocalFirebase::SetCollectionEnabled(bool isOn) {
    Write("Firebase", isOn ? "collection on" : "collection off");
}

void LocalFirebase::SetUserProperty(const std::string& name, const std::string& value) {
    Write("Firebase", "user", {{name, value}});
}

void LocalFirebase::SetUserId(const std::string& id) {
    Write("Firebase", "user id " + id);
}

void LocalFirebase::LogEvent(const std::string& name, const Properties& parameters) {
    Write("Firebase", "event " + name, parameters);
}

// Answers with a default result: nothing activated, and an empty error, so it does not count as a
// failed fetch.
void LocalFirebase::FetchAndActivateRemoteConfig(std::function<void(FetchResult)> onComplete) {
    // There is no remote configuration to activate.
    Later(ANSWER_SECONDS, [onComplete = std::move(onComplete)] { CallBack(onComplete, FetchResult{}); });
}

}  // namespace clients
