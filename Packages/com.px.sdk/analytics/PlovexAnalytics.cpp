#include "Packages/com.px.sdk/analytics/PlovexAnalytics.h"

#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk.core.utils/PXLoader.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk.core.utils/PXRecords.h"
#include "Packages/com.px.sdk.core.utils/SystemLanguage.h"
#include "Packages/com.px.sdk/PXUser.h"
#include "Packages/com.px.sdk/analytics/Markers.h"
#include "Packages/com.px.sdk/analytics/RecordQueue.h"
#include "clients/Clients.h"
#include "engine/net/Hashing.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"

namespace px {

using namespace engine;

namespace {

constexpr const char* EVENTS_KEY = "q61j28qt400xpj1m58n74kd97_qvevents";
constexpr const char* UUID_KEY = "q61j28qt400xpj1m58n74kd97_qvuuid";
constexpr float REQUEST_TIMEOUT = 5;

bool IsInFlight(const PlovexEvent& record) {
    return record.Status == PlovexEvent::IN_FLIGHT;
}

http::Fields Headers() {
    return {
        {"Content-Type", "application/json"},
        {"X-APP-PACKAGE", Application->identifier},
        {"X-ADV-ID", markers::StoredGuid(UUID_KEY)},
        {"X-APP-LOCALE", std::string(SystemLanguage::Current().trackerCode)},
        {"X-APP-COUNTRY", *PXUser::Country},
        {"X-APP-PLATFORM", "android"},
    };
}

}  // namespace

void PlovexAnalytics::Init() {
    serverUrl = PXIdentifiers::Get(PXStructs::Identifiers::Plovex_url);
    if (serverUrl.empty()) return;
    if (Preferences::HasKey(EVENTS_KEY)) {
        Load();
    } else {
        PXLog::LogDebug("Plovex Analytics new install track");
        SendEvent(NameOf(PlovexEventName::app_install));
        SendEvent(NameOf(PlovexEventName::referrer_received));
    }
    SendEvent(NameOf(PlovexEventName::app_load));
    Flush();
}

void PlovexAnalytics::Load() {
    events = records::FromJson<PlovexEvents>(Preferences::GetString(EVENTS_KEY)).value_or(PlovexEvents());
    PXLog::LogDebug("Plovex Analytics loaded {0} events from cache", events.Events.size());
    queue::DropOldest(events.Events, "install tracker events");
    for (PlovexEvent& record : events.Events)
        record.stored = std::make_shared<const std::string>(records::ToJson(record));
}

void PlovexAnalytics::Save() const {
    queue::Store(EVENTS_KEY, "Events", events.Events);
}

void PlovexAnalytics::SendEvent(const std::string& name, const Properties&) {
    if (_versionCode <= 0) _versionCode = clients::Installed->android->VersionCode();
    PlovexEvent record{.event_name = name, .av = _versionCode, .session_id = _sessionId};
    record.event_details.timestamp =
        std::chrono::floor<std::chrono::milliseconds>(Time::UtcNow()).time_since_epoch().count();
    if (name == NameOf(PlovexEventName::referrer_received)) record.event_details.referrer = PXUser::Referrer();
    record.stored = std::make_shared<const std::string>(records::ToJson(record));
    events.Events.push_back(std::move(record));
    queue::DropOldest(events.Events, "install tracker events");
    // Kept at once, so that a kill before the next pause loses nothing.
    Save();
}

void PlovexAnalytics::OnPause(bool status) {
    if (status && !serverUrl.empty()) Flush();
}

void PlovexAnalytics::Flush() {
    Save();
    if (PXUser::Referrer().empty() || events.Events.empty() || _backoff.IsWaiting() ||
        std::ranges::any_of(events.Events, IsInFlight))
        return;
    std::string body;
    for (PlovexEvent& record : events.Events) {
        record.Status = PlovexEvent::IN_FLIGHT;
        body += Base64(*record.stored) + "$";
    }
    PXLoader::Load(serverUrl, REQUEST_TIMEOUT, std::bind_front(&PlovexAnalytics::OnPosted, this), {}, {},
                   std::move(body), Headers());
}

void PlovexAnalytics::OnPosted(const WWWLoaderResult& result) {
    if (result.IsSuccess()) {
        _backoff.Succeeded();
        std::erase_if(events.Events, IsInFlight);
    } else {
        _backoff.Failed(result.RetryAfter, [this] { Flush(); });
    }
    for (PlovexEvent& record : events.Events) record.Status = PlovexEvent::WAITING;
    Save();
}

}  // namespace px
