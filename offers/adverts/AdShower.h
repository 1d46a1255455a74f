#pragma once

#include <string_view>

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace game {

/// The game's only door to adverts: it gates interstitials, asks for rewarded videos and hands out their results.
class AdShower : public engine::Component {
public:
    /// The result of every rewarded video, once: true for its reward, false if it closed without one.
    static inline engine::RunLocal<engine::Event<bool>> OnRvClosed;
    /// An interstitial or a rewarded video has just been asked of the SDK.
    static inline engine::RunLocal<engine::Event<>> OnShowAD;

    static void ShowInterstitial();
    static bool IsInterstitialReady();
    static bool CanShowInterstitial() { return *lockInterstitialCounter <= 0; }
    static void IncrementLockCounter(int count) { *lockInterstitialCounter += count; }
    static void DecrementLockCounter(int count) { *lockInterstitialCounter -= count; }

    /// False while no video is loaded, and while one is playing.
    static bool IsRewardReady();
    /// From the moment the SDK takes a video until it closes.
    static bool IsRvPlaying() { return *_isRvPlaying; }
    /// How an offer asks for a video: `ShowRV("boost", this, &Offer::OnRvClosed)`. The handler hears the result of
    /// this one video, once, and needs no removing. With no video ready nothing happens at all, and this is false.
    template <class Offer, class Handler>
    static bool ShowRV(std::string_view placement, Offer* offer, Handler onClosed) {
        return AwaitRV(offer, std::move(onClosed)) && ShowRV(placement);
    }
    /// The two halves of the above, for an offer whose button makes the request. The placement only labels the log.
    template <class Offer, class Handler>
    static bool AwaitRV(Offer* offer, Handler onClosed) {
        if (!IsRewardReady()) return false;
        _requester->Clear();
        _requester->Add(offer, std::move(onClosed));
        return true;
    }
    /// When the SDK shows nothing, the offer that awaits the result is let go, and this is false.
    static bool ShowRV(std::string_view placement);

    // The SDK's callbacks
    static void OnRvSuccessed();
    /// Comes at the close of every video, after its reward if it earned one.
    static void OnRvFailed();
    static void OnInterstitialClosed() {}

    void SetPlayerInputState(bool isEnabled);

private:
    /// True when an interstitial may be shown.
    static bool IsAdsBlocked();
    static void Deliver(bool isRewarded);

    static inline engine::RunLocal<int> lockInterstitialCounter;
    /// The result of the latest video has been handed out.
    static inline engine::RunLocal<bool> _isRvEventInvoked;
    static inline engine::RunLocal<bool> _isRvPlaying;
    /// The one offer that the next result pays.
    static inline engine::RunLocal<engine::Event<bool>> _requester;
};

}  // namespace game
