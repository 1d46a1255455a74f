/*
 * Records events in a stored queue and posts them to a configured server one at a time. Build
 * fills a record, Add queues it, and Flush sends what it can and saves the rest. Sending waits for
 * the install referrer, the world-time install date and the cached ids, while recording goes on.
 * Each reply returns through OnPosted, which removes the record and goes on to the next, or
 * retries after a backoff. JSON text is kept beside each record, so a change to a record has to be
 * followed by KeepText before it is sent.
 */
#include "Packages/com.px.sdk/analytics/OstrelAnalitycs.h"

#include <set>

#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.utils/PXConstants.h"
#include "Packages/com.px.sdk.core.utils/PXCrypto.h"
#include "Packages/com.px.sdk.core.utils/PXCurrencyConverter.h"
#include "Packages/com.px.sdk.core.utils/PXExecutor.h"
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk.core.utils/PXJson.h"
#include "Packages/com.px.sdk.core.utils/PXLoader.h"
#include "Packages/com.px.sdk.core.utils/PXLog.h"
#include "Packages/com.px.sdk.core.utils/PXRecords.h"
#include "Packages/com.px.sdk.core.utils/SystemLanguage.h"
#include "Packages/com.px.sdk/PXUser.h"
#include "Packages/com.px.sdk/analytics/Markers.h"
#include "Packages/com.px.sdk/analytics/RecordQueue.h"
#include "clients/Clients.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"

namespace px {

using engine::Application;
using engine::Preferences;

namespace {

constexpr const char* START_COUNTER_KEY = "q61j28qt400xpj1m58n74kd97_session_id";
constexpr const char* START_VERSION_KEY = "q61j28qt400xpj1m58n74kd97_start_version";
constexpr const char* PLAY_TIME_KEY = "q61j28qt400xpj1m58n74kd97_gplay_time";
constexpr const char* WORLD_INSTALL_TIME_KEY = "q61j28qt400xpj1m58n74kd97_install_time";
constexpr const char* ANDROID_INSTALL_TIME_KEY = "q61j28qt400xpj1m58n74kd97_firstInstallTime";
constexpr const char* QUEUE_KEY = "q61j28qt400xpj1m58n74kd97_events";
constexpr const char* PROPERTIES_KEY = "q61j28qt400xpj1m58n74kd97_uprops";
constexpr const char* UUID_KEY = "q61j28qt400xpj1m58n74kd97_useruuid";
constexpr const char* USER_ID_KEY = "q61j28qt400xpj1m58n74kd97_userid";

constexpr float REQUEST_TIMEOUT = 5;
constexpr float CACHING_DELAY = 2;
constexpr float WORLD_TIME_RETRY = 20;

struct StoredQueue {
    std::vector<OstrelEvent> toSendQueue;
    // Save passes the same name to queue::Store; the two have to agree for Load to find the
    // records again.
    void Fields(auto&& field) { field("toSendQueue", toSendQueue); }
};

struct StoredProperties {
    std::vector<Tuple> UserProperties;
    void Fields(auto&& field) { field("UserProperties", UserProperties); }
};

void DescribeInstallation(OstrelEvent& record) {
    record.user_id = Preferences::GetString(USER_ID_KEY);
    record.session_counter = Preferences::GetInt(START_COUNTER_KEY);
    record.bundle_id = Application->identifier;
    record.start_version = Preferences::GetString(START_VERSION_KEY, Application->version);
    record.version = Application->version;
    record.lib_version = OstrelAnalitycs::LibVersion;
    record.country = text::Upper(*PXUser::Country);
    record.language = SystemLanguage::Current().name;
    record.has_consent = PXPrivacy::IsAllowed();
}

// The unique id and the device name are filled in just where personal data is allowed; the fields
// before the return go into each record.
void DescribeDevice(OstrelEvent& record, bool withPersonalData) {
    const clients::DeviceInfo device = clients::Installed->android->Device();
    record.platform = "android";
    record.os = device.operatingSystem;
    record.os_version = std::to_string(device.apiLevel);
    record.device_model = device.model;
    record.appsflyer_device_id = clients::Installed->adjust->DeviceId();
    record.amplitude_device_id = clients::Installed->amplitude->DeviceId();
    if (!withPersonalData) return;
    record.device_id = device.uniqueId;
    record.device_name = device.name;
}

void StoreAndroidInstallTime() {
    if (Preferences::HasKey(ANDROID_INSTALL_TIME_KEY)) return;
    const std::int64_t installed = PXAndroidLibrary::GetInstallTimeFromReferrer();
    // A time of 0 or less is not stored, so the next Flush with a referrer asks again. Once
    // stored, the time is kept.
    if (installed > 0) Preferences::SetString(ANDROID_INSTALL_TIME_KEY, std::to_string(installed));
}

std::string ValidationDataOf(const std::string& receipt) {
    const auto members = PXJson::DeserializeObject(receipt);
    // Takes the purchase token out of a JSON receipt. If the text is no JSON object or has no such
    // member, the whole receipt serves instead, and the log gets just its size.
    if (const auto* token = members ? PXJson::Member<std::string>(*members, "purchaseToken") : nullptr) return *token;
    PXLog::LogError("Wrong receipt: {} bytes without a purchase token", receipt.size());
    return receipt;
}

}  // namespace

// Starting

void OstrelAnalitycs::Init() {
    // A second pass would load the stored properties and queue over the ones in use.
    if (isInited) return;
    serverUrl = PXIdentifiers::Get(PXStructs::Identifiers::Ostrel_url);
    // Without an address isInited stays false, so events, revenue and purchases are ignored.
    if (serverUrl.empty()) return;
    collectPersonalData = PXPrivacy::IsAllowed();
    // Written in the first run and then kept: an installation begun with 1.2 and updated to 1.5
    // still reports 1.2 as its start version.
    if (!Preferences::HasKey(START_VERSION_KEY)) Preferences::SetString(START_VERSION_KEY, Application->version);
    if (!Preferences::HasKey(WORLD_INSTALL_TIME_KEY)) RequestInstallTime();
    // Comes before isInited is set, because Load replaces the whole queue and would discard a
    // record added earlier.
    Load();
    isInited = true;
    PXLog::LogInfo("inited!");
    // Events made before this runs are queued without a uuid; CanSend holds them back until there
    // is one.
    PXExecutor::Execute([this] { CacheIds(); }, CACHING_DELAY);
}

void OstrelAnalitycs::Load() {
    if (const auto stored = records::FromJson<StoredProperties>(Preferences::GetString(PROPERTIES_KEY))) {
        // Setting a property changes the first of its title, and a later one is never seen again.
        std::set<std::string> titles;
        std::ranges::copy_if(stored->UserProperties, std::back_inserter(userProperties),
                             [&](const Tuple& property) { return titles.insert(property.key).second; });
        queue::DropOldest(userProperties, "user properties");
        PXLog::LogDebug("From cache loaded {0} properties.", userProperties.size());
    }
    std::vector<OstrelEvent> stored =
        records::FromJson<StoredQueue>(Preferences::GetString(QUEUE_KEY)).value_or(StoredQueue()).toSendQueue;
    toSendQueue.assign(std::make_move_iterator(stored.begin()), std::make_move_iterator(stored.end()));
    PXLog::LogInfo("From cache loaded {0} events.", toSendQueue.size());
    queue::DropOldest(toSendQueue, "events");
    for (OstrelEvent& record : toSendQueue) {
        // A record saved while in flight belongs to no request of this run. PostNext picks queued
        // records, so without the reset it would stay in the queue unsent.
        record.status = OstrelEvent::QUEUED;
        KeepText(record);
    }
}

void OstrelAnalitycs::Save() const {
    Preferences::SetString(PROPERTIES_KEY, records::ToJson(StoredProperties{userProperties}));
    queue::Store(QUEUE_KEY, "toSendQueue", toSendQueue);
}

void OstrelAnalitycs::KeepText(OstrelEvent& record) {
    // Post sends this text and not the fields themselves. The text is replaced as a whole, so
    // anyone who still holds the old pointer keeps an unchanged copy.
    record.stored = std::make_shared<const std::string>(records::ToJson(record));
}

void OstrelAnalitycs::RequestInstallTime() {
    PXLoader::Load(Settings->worldTimeHost + "/api/timezone/Etc/UTC", REQUEST_TIMEOUT,
                   std::bind_front(&OstrelAnalitycs::OnWorldTime, this));
}

void OstrelAnalitycs::OnWorldTime(const WWWLoaderResult& result) {
    const auto reply = result.IsSuccess() ? records::FromJson<WorldTimeApiResponse>(result.Result) : std::nullopt;
    if (!reply || reply->unixtime <= 0) {
        // Covers a failed request, an unreadable reply and a time that is not positive. The wait
        // is at least 20 seconds: a RetryAfter of 5 gives 20, one of 60 gives 60. It repeats until
        // a time is stored.
        return PXExecutor::Execute([this] { RequestInstallTime(); }, std::max(WORLD_TIME_RETRY, result.RetryAfter));
    }
    Preferences::SetString(WORLD_INSTALL_TIME_KEY, std::to_string(reply->unixtime));
    // Records may have been waiting for this time alone, so sending is tried at once.
    Flush();
}

void OstrelAnalitycs::CacheIds() {
    PXLog::LogInfo("caching...");
    *cachedUuid = markers::StoredGuid(UUID_KEY);
    *cachedAdvId = PXPrivacy::IsAllowed() ? *PXUser::Gaid : "";
    attStatus = true;
    // Counted before the event is built, so that session_start already carries the number of the
    // new session.
    markers::Count(START_COUNTER_KEY);
    SendEvent("session_start");
}

// Recording

void OstrelAnalitycs::SetUserProperty(const std::string& title, const Property& value) {
    // Replaces the value in place or appends a new title, which keeps titles unique. The change
    // reaches the store with the next Save; records built earlier keep the properties they had.
    const auto found = std::ranges::find(userProperties, title, &Tuple::key);
    (found == userProperties.end() ? userProperties.emplace_back() : *found) = Tuple::Of(title, value);
}

void OstrelAnalitycs::SetCustomerUserID(const std::string& id) {
    // Works before Init too, as DescribeInstallation reads the id from the store for each record.
    Preferences::SetString(USER_ID_KEY, id);
}

void OstrelAnalitycs::SendEvent(const std::string& name, const Properties& properties) {
    if (isInited) Add(Build(name, properties));
}

void OstrelAnalitycs::TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                                   const std::string& title, const std::string&) {
    // Zero revenue is recorded, negative revenue is dropped.
    if (!isInited || revenue < 0) return;
    Add(BuildRevenue(title, revenue, {{"network", item}, {"revenue", revenue}, {"currency", currency}}));
}

void OstrelAnalitycs::TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                                    const std::string& receipt, const std::string&) {
    if (!isInited) return;
    const std::string validationData = ValidationDataOf(receipt);
    const double price = PXConstants::AfterComission(unitPrice);
    const double dollars = PXCurrencyConverter::ConvertToUSD(currencyCode, price);
    const Properties details{{"product_id", productId},
                             {"validation_data", validationData},
                             {"currency", currencyCode},
                             {"revenue_original", price},
                             {"revenue_usd", dollars}};
    OstrelEvent record = BuildRevenue("af_purchase", dollars, details);
    // Besides going to the server, a non-empty value here tells OnPosted to keep the reply out of
    // the log.
    record.validation_data = validationData;
    record.product_id = productId;
    Add(std::move(record));
    PXLog::LogInfo("Purchase: {0}, price is ${1} / {2}{3}", productId, dollars, currencyCode, price);
}

OstrelEvent OstrelAnalitycs::Build(const std::string& name, const Properties& properties) {
    // Also moves the play-time mark, so the next record adds just the time since this one. The
    // total is rounded to hundredths below: 12.3456 becomes 12.35.
    const double played = markers::SavePlayTime(PLAY_TIME_KEY, lastInGameSavedGameTime);
    Properties user;
    for (const Tuple& property : userProperties) user.Set(property.key, property.Value());

    OstrelEvent record{
        .euid = text::NewGuid(),
        .uuid = *cachedUuid,
        .session_id = *sessionGuid,
        .playing_time_in_game = std::nearbyint(played * 100) / 100,
        .event_name = name,
        .event_time = markers::UnixSeconds(),
        .att_status = attStatus,
        .event_properties = PXJson::Serialize(properties),
        .user_properties = PXJson::Serialize(user),
    };
    DescribeInstallation(record);
    DescribeDevice(record, collectPersonalData);
    return record;
}

OstrelEvent OstrelAnalitycs::BuildRevenue(const std::string& name, double revenue, const Properties& properties) {
    for (const auto& [key, value] : properties) SetImpressionParameter(key, value);
    // Takes the pending impression parameters and leaves them empty, so the next revenue does not
    // repeat them.
    OstrelEvent record = Build(name, std::exchange(*impressionEventDataParameters, {}));
    record.revenue = revenue;
    return record;
}

void OstrelAnalitycs::Add(OstrelEvent record) {
    PXLog::LogInfo("Ostrel event: {}", record.event_name);
    KeepText(record);
    toSendQueue.push_back(std::move(record));
    // May drop the record that is in flight, which is why OnPosted and PostAgain look theirs up
    // again and allow for its absence.
    queue::DropOldest(toSendQueue, "events");
    Flush();
}

void OstrelAnalitycs::OnPause(bool status) {
    if (!isInited || !status) return;
    Flush();
    markers::SavePlayTime(PLAY_TIME_KEY, lastInGameSavedGameTime);
    // Comes last, so that the queue and the play time just saved are both written out before the
    // application is suspended.
    Preferences::Flush();
}

// Sending

void OstrelAnalitycs::Flush() {
    const bool hasReferrer = !PXUser::Referrer().empty();
    // Done before PostNext, because Post reads this time from the store.
    if (hasReferrer) StoreAndroidInstallTime();
    if (hasReferrer && CanSend()) PostNext();
    // Runs whether or not anything was sent, so records that have to wait are still there in the
    // next run.
    Save();
}

bool OstrelAnalitycs::CanSend() const {
    // With personal data, the advertising id must have been set, though it may be empty; Address
    // relies on this when it reads it.
    return Preferences::HasKey(WORLD_INSTALL_TIME_KEY) && !cachedUuid->empty() &&
           (!collectPersonalData || *cachedAdvId);
}

void OstrelAnalitycs::PostNext() {
    // One record at a time, in the order they were made; the next goes once this one is through.
    if (_isPosting || _backoff.IsWaiting()) return;
    const auto next = std::ranges::find(toSendQueue, OstrelEvent::QUEUED, &OstrelEvent::status);
    // The chain of posts ends here; the next record added starts it again through Flush.
    if (next == toSendQueue.end()) return;
    next->status = OstrelEvent::IN_FLIGHT;
    Address(*next);
    Post(*next, Attempt::First);
}

void OstrelAnalitycs::Address(OstrelEvent& record) const {
    // Replaces the value from Build, which is empty for a record made before the ids were cached.
    record.uuid = *cachedUuid;
    record.referrer = PXUser::Referrer();
    record.gaid = collectPersonalData ? **cachedAdvId : "";
    record.idfa.clear();
    if (collectPersonalData) return;
    // The record may have been queued while consent was still given.
    record.device_id.clear();
    record.device_name.clear();
}

void OstrelAnalitycs::Post(OstrelEvent& record, Attempt attempt) {
    record.first_launch_time = Preferences::GetString(WORLD_INSTALL_TIME_KEY);
    // Falls back to the world-time install date when the referrer gave none.
    record.install_time = Preferences::GetString(ANDROID_INSTALL_TIME_KEY, record.first_launch_time);
    record.event_upload_time = markers::UnixSeconds();
    // Keeps an event from being later than its upload after the clock was set back: made at 1,000
    // and uploaded at 900, it is sent as 900.
    record.event_time = std::min(record.event_time, record.event_upload_time);
    // Needed after the changes above and those of Address, as the form below carries the stored
    // text.
    KeepText(record);

    // Uses the upload time that was just written into the record, so a second attempt, with a new
    // time, gets a new hash.
    const std::string hash =
        PXCrypto::GetSHA256(std::to_string(record.event_upload_time) + Settings->eventSalt + record.euid);
    const PXLoader::Form form{{"event", *record.stored}, {"hash", hash}};
    // Set before the request, so that a callback run from within Load could still clear it.
    _isPosting = true;
    // The callback gets the euid and not a reference, since the queue may change and move its
    // records before the reply comes.
    PXLoader::Load(serverUrl, REQUEST_TIMEOUT, std::bind_front(&OstrelAnalitycs::OnPosted, this, record.euid, attempt),
                   form);
}

void OstrelAnalitycs::OnPosted(const std::string& euid, Attempt attempt, const WWWLoaderResult& result) {
    _isPosting = false;
    const auto record = std::ranges::find(toSendQueue, euid, &OstrelEvent::euid);
    if (result.IsSuccess()) {
        _backoff.Succeeded();
        // A reply may quote the record in any encoding, so that of a purchase is not logged at all.
        if (record != toSendQueue.end() && record->validation_data.empty())
            PXLog::LogDebug("{}", text::Excerpt(result.Result));
        if (record != toSendQueue.end()) toSendQueue.erase(record);
        // Goes straight on to the next queued record and saves the queue without this one.
        return Flush();
    }
    if (record == toSendQueue.end()) {
        // Dropped from a full queue while it was in the air.
        _backoff.Failed(result.RetryAfter, [this] { Flush(); });
        return;
    }
    if (attempt == Attempt::First) {
        // Stays true through the wait, so that a Flush in between cannot send another record ahead
        // of this one. PostAgain clears it.
        _isPosting = true;
        _backoff.Failed(result.RetryAfter, [this, euid] { PostAgain(euid); });
        return;
    }
    PXLog::LogInfo("Unable to send {} / {}, cache it: {}", record->event_name, euid, result.Result);
    // After the second failure the record keeps its place and becomes eligible again. Counted from
    // a success, with no longer wait asked for, the second attempt comes after 2 seconds, and the
    // next round begins 4 seconds after that one fails.
    record->status = OstrelEvent::QUEUED;
    KeepText(*record);
    // No Flush runs until the wait is over, so the queue is saved here.
    Save();
    _backoff.Failed(result.RetryAfter, [this] { Flush(); });
}

void OstrelAnalitycs::PostAgain(const std::string& euid) {
    _isPosting = false;
    const auto record = std::ranges::find(toSendQueue, euid, &OstrelEvent::euid);
    // The record was dropped from a full queue during the wait, so the next one takes its turn.
    if (record == toSendQueue.end()) return Flush();
    Post(*record, Attempt::Second);
    // Post has renewed the times and the text, and no Flush follows to save them.
    Save();
}

}  // namespace px
