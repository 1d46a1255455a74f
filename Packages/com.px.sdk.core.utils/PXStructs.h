#pragma once

#include <string>

namespace px::PXStructs {

enum class SdkState { Unitinialized, Initializing, Initialized };
enum class LogLevel { None, Error, Info, Debug };
enum class UserConsent { Unknown, Allowed, Declined };
enum class AdNetwork { Dummy, Admob, Yandex };
enum class AnalyticNetwork { Dummy, Amplitude, Firebase, Facebook, Adjust, Ostrel, Plovex };

/// The members of the configuration resource, where each is keyed by its name in lower case.
enum class Identifiers {
    Amplitude,
    Amplitude_allowed_countries,
    Amplitude_test,
    Adjust_app_token,
    Adjust_events,
    Facebook_app_id,
    Facebook_client_token,
    Facebook_track_revenue,
    Firebase_json,
    Admob_app_id,
    Admob_interstitial,
    Admob_interstitial_main,
    Admob_rewarded,
    Admob_rewarded_main,
    Admob_banner,
    Admob_banner_main,
    Applovin_sdk_key,
    Facebook_interstitial,
    Facebook_rewarded,
    Engineads_app_id,
    Ironsource_appkey,
    Yandex_interstitial,
    Yandex_rewarded,
    Ostrel_url,
    Plovex_url,
};

/// The geolocation service's reply.
struct IpApi {
    std::string countryCode;
    std::string query;

    void Fields(auto&& field) {
        field("countryCode", countryCode);
        field("query", query);
    }
};

// A value that is no member reads as its number.
std::string NameOf(UserConsent consent);
std::string NameOf(AnalyticNetwork network);
std::string KeyOf(Identifiers identifier);

}  // namespace px::PXStructs
