#pragma once

#include <functional>
#include <optional>
#include <string>

#include "clients/analytics/Properties.h"

// Any call of these clients may throw.
namespace clients {

class AmplitudeClient {
public:
    struct Revenue {
        std::string productId;
        int quantity = 1;
        double price = 0;
        std::string receipt;
        std::string signature;
        std::string type;
        Properties properties;
    };

    virtual ~AmplitudeClient() = default;

    virtual void SetOffline(bool isOffline) = 0;
    virtual void TrackSessionEvents(bool isOn) = 0;
    virtual void Initialize(const std::string& apiKey) = 0;
    virtual void SetOptOut(bool isOptedOut) = 0;
    virtual void SetLogging(bool isOn) = 0;
    virtual void SetUserProperties(const Properties& properties) = 0;
    virtual void LogEvent(const std::string& name, const Properties& properties) = 0;
    virtual void LogRevenue(const Revenue& revenue) = 0;
    virtual std::string DeviceId() = 0;
};

class AdjustClient {
public:
    struct Configuration {
        std::string appToken;
        std::string environment;
        std::string logLevel;
        bool sendsInBackground = false;
        bool buffersEvents = false;
        std::string urlStrategy;
    };
    struct Money {
        double amount = 0;
        std::string currency;
    };
    struct Event {
        std::string token;
        /// Texts only, as are the partner's.
        Properties callbackParameters;
        Properties partnerParameters;
        std::optional<Money> revenue;
        std::string transactionId;
    };
    struct AdRevenue {
        std::string source;
        Money revenue;
        int impressionCount = 0;
        std::string network;
        std::string unit;
        std::string placement;
    };

    virtual ~AdjustClient() = default;

    /// Places the client's component from its template. False when there is no such template.
    virtual bool PlaceComponent(const std::string& resource) = 0;
    virtual void Start(const Configuration& configuration) = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual std::string DeviceId() = 0;
};

class FacebookClient {
public:
    virtual ~FacebookClient() = default;

    virtual bool IsInitialized() const = 0;
    /// Completes on any thread, whether or not it succeeded.
    virtual void Initialize(const std::string& appId, const std::string& clientToken, const std::string& locale,
                            std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEvents(bool isOn) = 0;
    virtual void SetAdvertiserIdCollection(bool isOn) = 0;
    virtual void SetAdvertiserTracking(bool isOn) = 0;
    virtual void LogAppEvent(const std::string& name, const Properties& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const Properties& parameters) = 0;
};

class FirebaseClient {
public:
    static constexpr const char* AVAILABLE = "available";
    static constexpr const char* VALUE_PARAMETER = "value";
    static constexpr const char* CURRENCY_PARAMETER = "currency";

    struct FetchResult {
        bool isActivated = false;
        /// Empty unless the fetch failed.
        std::string error;
    };

    virtual ~FirebaseClient() = default;

    /// Completes on any thread, with AVAILABLE or with what is wrong.
    virtual void CheckAndFixDependencies(std::function<void(std::string status)> onComplete) = 0;
    /// The name of the default application.
    virtual std::string DefaultApplication() = 0;
    virtual void SetCollectionEnabled(bool isOn) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    /// A parameter is a 64-bit integer, a double or a text.
    virtual void LogEvent(const std::string& name, const Properties& parameters) = 0;
    /// Completes on any thread.
    virtual void FetchAndActivateRemoteConfig(std::function<void(FetchResult)> onComplete) = 0;
};

}  // namespace clients
