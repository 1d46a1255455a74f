#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "clients/analytics/Properties.h"

namespace px {

/// One record of the publisher's event service, as it is stored and posted.
struct OstrelEvent {
    static constexpr int QUEUED = 0, IN_FLIGHT = 1;

    int status = QUEUED;
    /// Lets the service recognise a record that reaches it twice.
    std::string euid;
    std::string uuid;
    std::string device_id;
    std::string user_id;
    bool is_test = false;
    std::string session_id;
    int session_counter = 0;
    double playing_time_in_game = 0;
    std::string event_name;
    std::int64_t event_time = 0;
    std::int64_t event_upload_time = 0;
    std::string install_time;
    std::string first_launch_time;
    std::string bundle_id;
    std::string platform;
    std::string os;
    std::string os_version;
    std::string gaid;
    std::string idfa;
    std::string country;
    std::string language;
    bool has_consent = false;
    bool att_status = false;
    /// Holds the Adjust client's device id, in spite of its name.
    std::string appsflyer_device_id;
    std::string amplitude_device_id;
    std::string referrer;
    std::string lib_version;
    std::string start_version;
    std::string version;
    double revenue = 0;
    std::string product_id;
    std::string validation_data;
    std::string device_model;
    std::string device_name;
    std::string device_carrier;
    std::string event_properties;
    std::string user_properties;
    /// The record's JSON text as it was last saved, kept in memory only: a long queue is saved from these.
    std::shared_ptr<const std::string> stored;

    void Fields(auto&& field) {
        field("status", status);
        field("euid", euid);
        field("uuid", uuid);
        field("device_id", device_id);
        field("user_id", user_id);
        field("is_test", is_test);
        field("session_id", session_id);
        field("session_counter", session_counter);
        field("playing_time_in_game", playing_time_in_game);
        field("event_name", event_name);
        field("event_time", event_time);
        field("event_upload_time", event_upload_time);
        field("install_time", install_time);
        field("first_launch_time", first_launch_time);
        field("bundle_id", bundle_id);
        field("platform", platform);
        field("os", os);
        field("os_version", os_version);
        field("gaid", gaid);
        field("idfa", idfa);
        field("country", country);
        field("language", language);
        field("has_consent", has_consent);
        field("att_status", att_status);
        field("appsflyer_device_id", appsflyer_device_id);
        field("amplitude_device_id", amplitude_device_id);
        field("referrer", referrer);
        field("lib_version", lib_version);
        field("start_version", start_version);
        field("version", version);
        field("revenue", revenue);
        field("product_id", product_id);
        field("validation_data", validation_data);
        field("device_model", device_model);
        field("device_name", device_name);
        field("device_carrier", device_carrier);
        field("event_properties", event_properties);
        field("user_properties", user_properties);
    }
};

/// One user property as it is stored. Only the value that `type` names counts.
struct Tuple {
    static constexpr int INTEGER = 0, FLOATING = 1, BOOLEAN = 2, TEXT = 3;

    std::string key;
    std::string stringValue;
    std::int64_t longValue = 0;
    double doubleValue = 0;
    bool boolValue = false;
    int type = INTEGER;

    static Tuple Of(std::string key, const clients::Property& value);
    clients::Property Value() const;

    void Fields(auto&& field) {
        field("key", key);
        field("stringValue", stringValue);
        field("longValue", longValue);
        field("doubleValue", doubleValue);
        field("boolValue", boolValue);
        field("type", type);
    }
};

}  // namespace px
