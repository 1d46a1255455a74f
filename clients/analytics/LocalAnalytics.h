/*
 * Implements the four analytics interfaces with just the state a caller can observe: consent
 * switches, device ids and whether a start succeeded. The public fields choose how a start turns
 * out, so that failing paths can be played through. Settings with no visible effect here have
 * empty bodies.
 */
#pragma once

#include "clients/analytics/AnalyticsClients.h"

// The local analytics clients reach no service. They write what they would report to the log, as in
// "Firebase (local): event rew_1", and never a key, a token or a receipt.
namespace clients {

// Writes reports whether or not Initialize has been called; only opting out silences it.
class LocalAmplitude : public AmplitudeClient {
public:
    void SetOffline(bool isOffline) override;
    void TrackSessionEvents(bool) override {}
    void Initialize(const std::string& apiKey) override;
    void SetOptOut(bool isOptedOut) override { _isOptedOut = isOptedOut; }
    void SetLogging(bool) override {}
    void SetUserProperties(const Properties& properties) override;
    void LogEvent(const std::string& name, const Properties& properties) override;
    void LogRevenue(const Revenue& revenue) override;
    std::string DeviceId() override { return _deviceId; }

private:
    void Report(const std::string& what, const Properties& properties = {}) const;

    bool _isOptedOut = false;
    // Empty until Initialize.
    std::string _deviceId;
};

// Starts out enabled, so events are written even before Start, until SetEnabled(false).
class LocalAdjust : public AdjustClient {
public:
    // Set to false to act as though the component's template were absent.
    bool hasTemplate = true;

    bool PlaceComponent(const std::string&) override { return hasTemplate; }
    void Start(const Configuration& configuration) override;
    void SetEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    void TrackEvent(const Event& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    std::string DeviceId() override { return _deviceId; }

private:
    void Report(const std::string& what, const Properties& properties = {}) const;

    bool _isEnabled = true;
    // Empty until Start.
    std::string _deviceId;
};

class LocalFacebook : public FacebookClient {
public:
    // Read when Initialize answers, not when it is called. The completion callback runs either
    // way.
    bool failsToStart = false;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const std::string& appId, const std::string& clientToken, const std::string& locale,
                    std::function<void()> onComplete) override;
    void ActivateApp() override;
    void SetAutoLogAppEvents(bool) override {}
    void SetAdvertiserIdCollection(bool) override {}
    void SetAdvertiserTracking(bool) override {}
    void LogAppEvent(const std::string& name, const Properties& parameters) override;
    void LogPurchase(double amount, const std::string& currency, const Properties& parameters) override;

private:
    // Stays false until the delayed answer to Initialize, and after it if the start failed.
    bool _isInitialized = false;
};

class LocalFirebase : public FirebaseClient {
public:
    // Handed as it is to the callback of CheckAndFixDependencies; by the interface's rule, a text
    // other than AVAILABLE says what is wrong.
    std::string dependencyStatus = AVAILABLE;

    void CheckAndFixDependencies(std::function<void(std::string status)> onComplete) override;
    std::string DefaultApplication() override { return "local"; }
    void SetCollectionEnabled(bool isOn) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void LogEvent(const std::string& name, const Properties& parameters) override;
    void FetchAndActivateRemoteConfig(std::function<void(FetchResult)> onComplete) override;
};

}  // namespace clients
