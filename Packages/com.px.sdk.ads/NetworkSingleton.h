#pragma once

#include <functional>
#include <string>

#include "engine/base/Event.h"

namespace px {

/// One paid impression: the revenue, its currency, the network that served it and the type of advert.
using PaidEvent = engine::Event<double, const std::string&, const std::string&, const std::string&>;
using AdCallback = std::function<void()>;

class INetworkInterstitial {
public:
    virtual ~INetworkInterstitial() = default;

    /// For every kind of advert that the network shows. Raised on the main thread.
    PaidEvent OnPaidEvent;

    virtual void OnInitInterstitial() = 0;
    virtual void OnBeginLoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(AdCallback onClose) = 0;
    virtual bool IsInterstitialEnabled() const = 0;
};

class INetworkRewarded {
public:
    virtual ~INetworkRewarded() = default;

    virtual void OnInitRewarded() = 0;
    virtual void OnBeginLoadRewarded() = 0;
    virtual bool IsRewardedReady() const = 0;
    /// A network calls `onRewarded` straight away but posts `onClose`, so a reward that comes with the close is first.
    virtual void ShowRewarded(AdCallback onClose, AdCallback onRewarded) = 0;
    virtual bool IsRewardedEnabled() const = 0;
};

class INetworkBanner {
public:
    virtual ~INetworkBanner() = default;

    virtual void OnInitBanner() = 0;
    virtual void OnHideBanner() = 0;
    virtual void OnLoadBanner(bool positionAtBottom) = 0;
    virtual float GetBannerHeightInPixels() const = 0;
};

/// The wrapper of one advert network. Each getter is null when the network lacks that kind of advert.
class NetworkSingleton {
public:
    virtual ~NetworkSingleton() = default;

    INetworkInterstitial* GetInterstitial() { return dynamic_cast<INetworkInterstitial*>(this); }
    INetworkRewarded* GetRewarded() { return dynamic_cast<INetworkRewarded*>(this); }
    INetworkBanner* GetBanner() { return dynamic_cast<INetworkBanner*>(this); }
};

}  // namespace px
