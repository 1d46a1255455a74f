/*
 * Builds the set of clients that work without a phone or network, making new objects on each call,
 * so two sets never share a client.
 */
#include "clients/Clients.h"

#include "clients/adverts/LocalAdverts.h"
#include "clients/analytics/LocalAnalytics.h"
#include "clients/android/LocalAndroid.h"

namespace clients {

ClientSet LocalClients() {
    return {
        .android = std::make_shared<LocalAndroid>(),
        .adMob = std::make_shared<LocalAdMob>(),
        .yandex = std::make_shared<LocalYandex>(),
        .amplitude = std::make_shared<LocalAmplitude>(),
        .adjust = std::make_shared<LocalAdjust>(),
        .facebook = std::make_shared<LocalFacebook>(),
        .firebase = std::make_shared<LocalFirebase>(),
    };
}

}  // namespace clients
