/*
 * Picks a network for each show and spaces the shows in time. Init enters the configured networks
 * into one map per kind of advert and starts them. A show asks for the first ready network,
 * provided the delays have passed, notes the time and hands over callbacks wrapped to run through
 * the executor. Banners have no such choice: every banner network is told to show or hide.
 */
#include "Packages/com.px.sdk.ads/PXAds.h"

#include "Packages/com.px.sdk.ads/NetworksFactory.h"
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"

namespace px {
namespace {

using engine::Time;
using PXStructs::AdNetwork;

/// Starts each listed network that has the capability, and enters it into `networks`.
template <class Capability, class Networks, class Start>
void Register(const std::vector<AdNetwork>& listed, Capability* (NetworkSingleton::*capability)(), Networks& networks,
              Start start) {
    for (const AdNetwork network : listed) {
        NetworkSingleton* wrapper = NetworksFactory::GetWrapperFor(network);
        Capability* capable = wrapper ? (wrapper->*capability)() : nullptr;
        if (!capable) continue;
        // Tested before the start, so that a network listed twice is not started a second time.
        if (networks.Find(network)) PXLog::Exception("An advert network is listed twice!");
        start(*capable);
        networks.Set(network, wrapper);
    }
}

// A negative time means nothing was shown yet. The gap must be exceeded: with a gap of 2 and a
// show at 10, the answer is false at 12 and true at 12.1.
bool HasPassed(float gap, double lastShown) {
    return lastShown < 0 || Time::RealNow() - lastShown > gap;
}

// Defers the caller's code, so that it does not run inside the network's own event handler.
AdCallback Relay(AdCallback callback) {
    return [callback = std::move(callback)] { PXExecutor::Execute(callback); };
}

}  // namespace

void PXAds::Init(const PXConfig& config) {
    minDelayBetweenInterstitialAds = config.MinDelayBetweenInterstitials;
    Register(config.InterstitialNetworks, &NetworkSingleton::GetInterstitial, interstitialNetworks,
             [this](INetworkInterstitial& network) {
                 // Subscribed before loading starts, and only here: this one event also carries
                 // the network's videos and banners.
                 network.OnPaidEvent.Add(&OnPaidEvent, &PaidEvent::Raise);
                 network.OnInitInterstitial();
                 network.OnBeginLoadInterstitial();
             });
    // Comes after the interstitial pass because the wrappers read their rewarded ids in
    // OnInitInterstitial.
    Register(config.RewardedNetworks, &NetworkSingleton::GetRewarded, rewardedNetworks, [](INetworkRewarded& network) {
        network.OnInitRewarded();
        network.OnBeginLoadRewarded();
    });
    Register(config.BannerNetworks, &NetworkSingleton::GetBanner, bannerNetworks,
             std::mem_fn(&INetworkBanner::OnInitBanner));
}

INetworkInterstitial* PXAds::NextInterstitial() const {
    if (!HasPassed(minDelayBetweenRewardedAds, lastTimeRewardedShown)) return nullptr;
    if (!HasPassed(minDelayBetweenInterstitialAds, lastTimeInterstitialShown)) return nullptr;
    for (const auto& [name, wrapper] : interstitialNetworks) {
        // GetInterstitial is not null here, as Register enters only networks that have the
        // capability.
        if (auto* network = wrapper->GetInterstitial(); network->IsInterstitialReady()) return network;
    }
    return nullptr;
}

INetworkRewarded* PXAds::NextRewarded() const {
    // Only the last video counts; a recent interstitial does not hold a video back.
    if (!HasPassed(minDelayBetweenRewardedAds, lastTimeRewardedShown)) return nullptr;
    for (const auto& [name, wrapper] : rewardedNetworks) {
        if (auto* network = wrapper->GetRewarded(); network->IsRewardedReady()) return network;
    }
    return nullptr;
}

void PXAds::ShowInterstitial(AdCallback onClose) {
    INetworkInterstitial* network = NextInterstitial();
    if (!network) return;
    // The delay runs from the start of the show, not from its close.
    SetInterstitialShownTime();
    network->ShowInterstitial(Relay(std::move(onClose)));
}

bool PXAds::ShowRewarded(AdCallback onClose, AdCallback onRewarded) {
    INetworkRewarded* network = NextRewarded();
    if (!network) return false;
    SetRewardedShownTime();
    network->ShowRewarded(Relay(std::move(onClose)), Relay(std::move(onRewarded)));
    return true;
}

void PXAds::SetInterstitialShownTime() {
    lastTimeInterstitialShown = Time::RealNow();
}

void PXAds::SetRewardedShownTime() {
    lastTimeRewardedShown = Time::RealNow();
}

void PXAds::ShowBanner(bool atBottomOfScreen) {
    for (const auto& [name, wrapper] : bannerNetworks) wrapper->GetBanner()->OnLoadBanner(atBottomOfScreen);
}

void PXAds::HideBanner() {
    for (const auto& [name, wrapper] : bannerNetworks) wrapper->GetBanner()->OnHideBanner();
}

float PXAds::GetBannerHeight() const {
    // Only the first banner network is measured; without one the height is 0.
    return bannerNetworks.empty() ? 0 : bannerNetworks.begin()->second->GetBanner()->GetBannerHeightInPixels();
}

}  // namespace px
