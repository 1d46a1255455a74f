#pragma once

#include <memory>

#include "clients/adverts/AdvertClients.h"
#include "clients/analytics/AnalyticsClients.h"
#include "clients/android/AndroidRuntime.h"
#include "engine/base/RunLocal.h"

namespace clients {

/// Everything outside the program that the publisher's SDK talks to.
struct ClientSet {
    std::shared_ptr<AndroidRuntime> android;
    std::shared_ptr<AdMobClient> adMob;
    std::shared_ptr<YandexClient> yandex;
    std::shared_ptr<AmplitudeClient> amplitude;
    std::shared_ptr<AdjustClient> adjust;
    std::shared_ptr<FacebookClient> facebook;
    std::shared_ptr<FirebaseClient> firebase;
};

/// The forms that need no phone and no network.
ClientSet LocalClients();

/// The clients of this run. To use others, put them here before the SDK starts.
inline engine::RunLocal<ClientSet> Installed{[] { return LocalClients(); }};

}  // namespace clients
