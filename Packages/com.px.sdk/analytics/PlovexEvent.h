#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace px {

enum class PlovexEventName { load_activity, app_install, app_load, referrer_received, custom_event };

inline std::string NameOf(PlovexEventName name) {
    constexpr const char* NAMES[] = {"load_activity", "app_install", "app_load", "referrer_received", "custom_event"};
    return NAMES[std::size_t(name)];
}

/// One record of the publisher's install tracker, as it is stored and posted.
struct PlovexEvent {
    static constexpr int WAITING = 0, IN_FLIGHT = 1;

    struct Details {
        /// Unix milliseconds.
        std::int64_t timestamp = 0;
        std::string referrer;

        void Fields(auto&& field) {
            field("timestamp", timestamp);
            field("referrer", referrer);
        }
    };

    /// The version of the format.
    int v = 202212;
    std::string event_name;
    /// The application's version code.
    int av = 0;
    Details event_details;
    std::string session_id;
    /// Kept in memory only.
    int Status = WAITING;
    /// The record's JSON text, kept in memory only: a long list is saved from these.
    std::shared_ptr<const std::string> stored;

    void Fields(auto&& field) {
        field("v", v);
        field("event_name", event_name);
        field("av", av);
        field("event_details", event_details);
        field("session_id", session_id);
    }
};

struct PlovexEvents {
    std::vector<PlovexEvent> Events;

    void Fields(auto&& field) { field("Events", Events); }
};

}  // namespace px
