#pragma once

#include "Packages/com.px.sdk/PXSdk.h"
#include "clients/Clients.h"
#include "clients/adverts/LocalAdverts.h"
#include "clients/analytics/LocalAnalytics.h"
#include "clients/android/LocalAndroid.h"
#include "tests/support/TestEngine.h"

namespace test {

/// An engine whose resource folder holds only what the test puts there, with the local clients within reach.
class SdkTest : public EngineTest {
protected:
    using Identifiers = std::vector<std::pair<std::string, std::string>>;

    SdkTest();

    void WriteResource(const std::string& text) const;
    /// Writes the configuration resource with its correct hash.
    void Configure(const Identifiers& identifiers) const;
    /// Starts the SDK with the consent forced, and waits until it is ready.
    void Start(px::PXStructs::UserConsent consent = px::PXStructs::UserConsent::Allowed, px::PXConfig config = {});
    /// Runs frames without letting the game's time pass much, while the network takes the real time it needs.
    bool AwaitNetwork(const std::function<bool()>& condition);
    /// The same, while the game's clock runs a frame ahead for every millisecond in which no request is in flight, so
    /// that the clients' waits between attempts pass, and pass alike however slow the exchanges are.
    bool AwaitRetries(const std::function<bool()>& condition);
    /// Runs frames for a while as AwaitNetwork does, long enough for a loopback exchange and its consequences.
    void Settle();

    /// How many lines of the log contain the text.
    int Logged(std::string_view text) const;

    static clients::LocalAndroid& Android() {
        return dynamic_cast<clients::LocalAndroid&>(*clients::Installed->android);
    }
    static std::map<std::string, clients::RuntimeValue>& Library() {
        return Android().classes[clients::LocalAndroid::PUBLISHER_CLASS];
    }
    static clients::LocalAdMob& AdMob() { return dynamic_cast<clients::LocalAdMob&>(*clients::Installed->adMob); }
    static clients::LocalYandex& Yandex() { return dynamic_cast<clients::LocalYandex&>(*clients::Installed->yandex); }
    static void SetCountry(const std::string& country) { Library()["getUserCountryFromNetwork"] = country; }

private:
    TemporaryFolder _resources;
};

}  // namespace test
