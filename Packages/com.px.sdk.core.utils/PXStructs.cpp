/*
 * Turns enum members into text by using their value as a position in a list of names. The lists
 * must therefore keep the order of the enums in the header, and nothing checks this when either
 * side changes.
 */
#include "Packages/com.px.sdk.core.utils/PXStructs.h"

#include <initializer_list>

namespace px::PXStructs {
namespace {

// UserConsent::Declined is 2 and gives "Declined", while a value of 7 lies past the three names
// and gives "7". A negative value becomes a huge index, so it also ends up as its number.
template <class Enum>
std::string Pick(Enum member, std::initializer_list<const char*> names) {
    const auto index = std::size_t(member);
    return index < names.size() ? std::data(names)[index] : std::to_string(int(member));
}

}  // namespace

std::string NameOf(UserConsent consent) {
    return Pick(consent, {"Unknown", "Allowed", "Declined"});
}

std::string NameOf(AnalyticNetwork network) {
    return Pick(network, {"Dummy", "Amplitude", "Firebase", "Facebook", "Adjust", "Ostrel", "Plovex"});
}

// These are the keys looked up in the configuration, so a name inserted or dropped midway would
// shift each later member to its neighbour's key.
std::string KeyOf(Identifiers identifier) {
    return Pick(identifier, {"amplitude",
                             "amplitude_allowed_countries",
                             "amplitude_test",
                             "adjust_app_token",
                             "adjust_events",
                             "facebook_app_id",
                             "facebook_client_token",
                             "facebook_track_revenue",
                             "firebase_json",
                             "admob_app_id",
                             "admob_interstitial",
                             "admob_interstitial_main",
                             "admob_rewarded",
                             "admob_rewarded_main",
                             "admob_banner",
                             "admob_banner_main",
                             "applovin_sdk_key",
                             "facebook_interstitial",
                             "facebook_rewarded",
                             "engineads_app_id",
                             "ironsource_appkey",
                             "yandex_interstitial",
                             "yandex_rewarded",
                             "ostrel_url",
                             "plovex_url"});
}

}  // namespace px::PXStructs
