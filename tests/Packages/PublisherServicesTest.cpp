/*
 * Tests two analytics backends against a loopback server: an event service that gets one record
 * per request, and an install tracker that gets its whole queue in one body. Records wait in a
 * queue kept in the preferences and leave it once a reply accepts them, so the tests compare the
 * stored queue with what the server received. Each fixture sets its address in the constructor,
 * and its Launch begins a new run on the current data folder. Launching again thus shows what
 * survives a restart, while changing the folder stands for another installation.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "Packages/com.px.sdk.core.utils/PXCrypto.h"
#include "Packages/com.px.sdk.core.utils/PXText.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "tests/Packages/LoopbackServer.h"
#include "tests/Packages/SdkTest.h"

namespace px {
namespace {

using namespace engine;
using namespace testing;
using Json = nlohmann::ordered_json;
using PXStructs::AnalyticNetwork;
using PXStructs::UserConsent;

// A key that was never stored reads as an empty object, so callers need no case of their own for a
// first run.
Json Stored(const std::string& key) {
    return Json::parse(Preferences::GetString("q61j28qt400xpj1m58n74kd97_" + key, "{}"));
}

std::vector<std::string> QueuedEuids() {
    std::vector<std::string> euids;
    // Kept in a variable because the loop below refers into it; a temporary would be gone before
    // the first step.
    const Json stored = Stored("events");
    for (const Json& record : stored["toSendQueue"]) euids.push_back(record["euid"]);
    return euids;
}

// Each request carries its record as JSON text in the form field "event"; a request without that
// field throws here.
std::vector<std::string> EuidsOf(const std::vector<test::LoopbackServer::Request>& requests) {
    std::vector<std::string> euids;
    euids.reserve(requests.size());
    for (const auto& request : requests) euids.push_back(Json::parse(request.fields.at("event"))["euid"]);
    return euids;
}

using Headers = std::map<std::string, std::string>;
// Asks for a wait of 3600 s, far longer than the backend's own first waits, so the tests can tell
// the two apart.
const Headers RATE_LIMITED{{"Retry-After", "3600"}};

class EventService : public test::SdkTest {
protected:
    static constexpr const char* WORLD_TIME = "/api/timezone/Etc/UTC";

    // The server is a member and so already exists when this body asks for its address.
    EventService() {
        Configure({{"ostrel_url", server.Url("/events")}});
        server.Answer("/events", 200, "ok");
        // The launch and install times expected in the records come from this number, not from the
        // engine's clock.
        server.Answer(WORLD_TIME, 200, R"({"unixtime":1700000000})");
    }

    /// A new run, up to its "session_start".
    void Launch(UserConsent consent = UserConsent::Allowed) {
        Restart();
        // Set between Restart and Start, so that the new run has the host from its beginning;
        // without it nothing is sent.
        Settings->worldTimeHost = server.Url();
        SetCountry("de");
        Start(consent);
        Advance(2.1);
    }
    // Reads the stored queue, not the one in memory. A store not yet written gives null, whose
    // size is 0.
    static std::size_t QueueLength() { return Stored("events")["toSendQueue"].size(); }
    // An empty queue also passes when nothing was ever queued, so the record in question must be
    // stored before this is called.
    void AwaitDelivery() {
        ASSERT_TRUE(AwaitNetwork([] { return QueueLength() == 0; }));
    }
    Json LastRecord() { return Json::parse(server.Received("/events").back().fields.at("event")); }
    static auto& Backend() {
        return dynamic_cast<AbstractAnalyticsWithImpressionLevel&>(*PXSdk::Analytics->Backend(AnalyticNetwork::Ostrel));
    }
    static void Impression(double revenue = 0.0012) {
        Backend().TrackRevenue("yandex", revenue, "USD", "af_rewarded", "impression");
    }
    /// Until the service has seen that many requests, and for a while after.
    void AwaitRequests(std::size_t count) {
        // Waits for at least this many; callers compare the exact number afterwards, and the
        // settling gives a surplus request time to show up.
        EXPECT_TRUE(AwaitNetwork([&] { return server.Received("/events").size() >= count; }));
        Settle();
    }

    test::LoopbackServer server;
};

TEST_F(EventService, PostsEachRecordAsAHashedForm) {
    Launch();
    AwaitDelivery();
    Json record = LastRecord();
    std::string names;
    // The ordered JSON type keeps the fields as they were sent, so this checks their order as well
    // as their names.
    for (const auto& field : record.items()) names += field.key() + " ";
    EXPECT_EQ(names,
              "status euid uuid device_id user_id is_test session_id session_counter playing_time_in_game event_name "
              "event_time event_upload_time install_time first_launch_time bundle_id platform os os_version gaid idfa "
              "country language has_consent att_status appsflyer_device_id amplitude_device_id referrer lib_version "
              "start_version version revenue product_id validation_data device_model device_name device_carrier "
              "event_properties user_properties ");
    const Json expected{{"status", 1},
                        {"event_name", "session_start"},
                        {"session_counter", 1},
                        {"first_launch_time", "1700000000"},
                        {"install_time", "1700000000"},
                        {"country", "DE"},
                        {"language", "English"},
                        {"has_consent", true},
                        {"event_properties", "{}"}};
    for (const auto& field : expected.items()) EXPECT_EQ(record[field.key()], field.value()) << field.key();
    // A missing field would read as null and pass as well, but the list of names above has already
    // ruled that out.
    for (const char* field : {"uuid", "gaid", "device_id", "device_name", "referrer"})
        EXPECT_NE(record[field], "") << field;
    // The hash covers the upload time as JSON text, the salt and the euid, joined in this order
    // with nothing between them.
    EXPECT_EQ(server.Received("/events").back().fields.at("hash"),
              PXCrypto::GetSHA256(record["event_upload_time"].dump() + Settings->eventSalt +
                                  record["euid"].get<std::string>()));

    // "level" is given twice: the later value wins but keeps the first place, which gives level 3
    // before the name in the next run's record.
    Backend().SetUserProperties({{"level", 2}, {"name", "Åsa"}, {"level", 3}});
    // From now on the referrer's install time takes the place of the world time that the first
    // record carried.
    Library()["getInstallTimeFromReferrer"] = std::int64_t(1600000000);
    Backend().TrackRevenue("yandex", 0.0012, "USD", "af_rewarded", "impression");
    AwaitDelivery();
    record = LastRecord();
    EXPECT_EQ(record["revenue"], 0.0012);
    EXPECT_EQ(record["install_time"], "1600000000");
    EXPECT_EQ(record["event_properties"], R"({"network":"yandex","revenue":0.0012,"currency":"USD"})");

    Launch();
    AwaitDelivery();
    EXPECT_EQ(LastRecord()["user_properties"], R"({"level":3,"name":"\u00c5sa"})");
    EXPECT_EQ(LastRecord()["uuid"], record["uuid"]);
    EXPECT_EQ(LastRecord()["session_counter"], 2);
}

TEST_F(EventService, EveryInstallationHasIdsOfItsOwnAndKeepsThem) {
    Configure({{"ostrel_url", server.Url("/events")},
               {"plovex_url", server.Url("/track")},
               {"amplitude", "key"},
               {"adjust_app_token", "token"}});
    server.Answer("/track", 200);
    struct Ids {
        Json record;
        std::string trackerId;
    };
    const auto launch = [&] {
        // Counted before the launch, so that the wait below is for this run's request and not
        // satisfied by an earlier one.
        const std::size_t tracked = server.Received("/track").size();
        Launch();
        AwaitDelivery();
        EXPECT_TRUE(AwaitNetwork([&] { return server.Received("/track").size() > tracked; }));
        return Ids{LastRecord(), server.Received("/track").back().headers.at("X-ADV-ID")};
    };
    const Ids first = launch();
    // The same data folder, hence the same installation; the launch after it gets a folder of its
    // own.
    const Ids again = launch();
    test::TemporaryFolder otherFolder;
    options.application.dataFolder = otherFolder.Path();
    const Ids other = launch();
    // With equal seeds, ids drawn from the game's generator would come out the same in both
    // installations.
    ASSERT_EQ(options.seed, EngineOptions().seed) << "Both installations play the same chance";

    constexpr std::array KEPT{"uuid", "gaid", "appsflyer_device_id", "amplitude_device_id"};
    for (const char* field : KEPT) {
        EXPECT_NE(first.record[field], "") << field;
        EXPECT_EQ(again.record[field], first.record[field]) << field;
        EXPECT_NE(other.record[field], first.record[field]) << field;
    }
    EXPECT_EQ(again.trackerId, first.trackerId);
    for (const char* field : {"euid", "session_id"}) EXPECT_NE(other.record[field], first.record[field]) << field;
    EXPECT_NE(other.trackerId, first.trackerId);
    // The form of a random UUID of version 4: the third group begins with 4, the fourth with 8, 9,
    // a or b.
    EXPECT_THAT(first.record["gaid"].get<std::string>(),
                MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));

    // A copy of the generator's state. If NewGuid drew from the shared generator, the copy and the
    // original would give different next numbers.
    const Rng chance = *Random;
    text::NewGuid();
    EXPECT_EQ(Random->Next(), Rng(chance).Next()) << "An id takes nothing from the game's chance";
    run.reset();  // while its data folder is still there
}

TEST_F(EventService, RecordsSurviveADeadServerAndARestartAndLoseTheirPersonalDataWithConsent) {
    // Nothing is expected to listen on port 1, so sending fails without any HTTP reply.
    Configure({{"ostrel_url", "http://127.0.0.1:1/events"}});
    Launch();
    ASSERT_TRUE(AwaitRetries([&] { return Logged("Unable to send session_start"); }));

    Configure({{"ostrel_url", server.Url("/events")}});
    // The record waiting from the first run was made with consent. It must lose its personal
    // fields too, so the loop below checks both records.
    Launch(UserConsent::Declined);
    AwaitDelivery();
    std::vector<int> sessions;
    for (const auto& request : server.Received("/events")) {
        const Json record = Json::parse(request.fields.at("event"));
        sessions.push_back(record["session_counter"]);
        for (const char* field : {"gaid", "device_id", "device_name"}) EXPECT_EQ(record[field], "") << field;
    }
    EXPECT_THAT(sessions, UnorderedElementsAre(1, 2));
}

TEST_F(EventService, ARefusedRecordIsTriedTwiceAndThenAgainAfterAWait) {
    server.Answer("/events", 503);
    Launch();
    // This line is logged once the second try has failed as well, so the count below is exactly 2.
    ASSERT_TRUE(AwaitRetries([&] { return Logged("cache it: HTTP 503"); }));
    EXPECT_EQ(server.Received("/events").size(), 2u);

    server.Answer("/events", 200);
    // An hour back on the wall clock must not lengthen the wait for the retry, nor give the record
    // an upload time earlier than its event time.
    run->SetWallClock(Time::UtcNow() - std::chrono::hours(1));
    ASSERT_TRUE(AwaitRetries([] { return QueueLength() == 0; }));
    EXPECT_EQ(server.Received("/events").size(), 3u);
    EXPECT_EQ(Logged("Unable to send"), 1);
    EXPECT_EQ(LastRecord()["event_time"], LastRecord()["event_upload_time"]) << "The clock was set back";
}

TEST_F(EventService, OnlyA2xxReplyDeliversAndAFailureIsNotRepeatedAtOnce) {
    const std::string tooLong(std::size_t(2) << 20, 'x');
    const auto movedTo = [&](const char* path) { return Headers{{"Location", server.Url(path)}}; };
    struct Case {
        const char* name;
        test::LoopbackServer::Reply reply;
        bool isDelivered;
    };
    // The three redirects with a place count as delivered because "/moved" answers 200; without a
    // Location the 302 itself is the final reply and a failure.
    const Case cases[] = {
        {"301", {.status = 301, .headers = movedTo("/moved")}, true},
        {"302", {.status = 302, .headers = movedTo("/moved")}, true},
        {"303", {.status = 303, .headers = movedTo("/moved")}, true},
        {"302 without a place", {.status = 302}, false},
        {"304", {.status = 304}, false},
        {"429", {.status = 429, .headers = RATE_LIMITED}, false},
        {"500", {.status = 500}, false},
        {"too long", {.body = tooLong}, false},
        {"too long, without a length", {.body = tooLong, .isChunked = true}, false},
        {"two lines", {.body = "taken\nPXSdk: forged"}, true},
    };
    server.Answer("/moved", 200, "moved here");
    for (const Case& sample : cases) {
        // A fresh folder per case, so that an undelivered record does not turn up in the next
        // case's queue.
        const test::TemporaryFolder installation;
        options.application.dataFolder = installation.Path();
        server.Answer("/events", sample.reply);
        // The server lives through all the cases, so each case counts from what had arrived before
        // it.
        const std::size_t asked = server.Received("/events").size(), moved = server.Received("/moved").size();
        Launch();
        AwaitRequests(asked + 1);
        // However long the reply takes to be dealt with.
        if (sample.isDelivered) AwaitDelivery();

        EXPECT_EQ(server.Received("/events").size(), asked + 1) << sample.name;
        EXPECT_EQ(QueueLength(), sample.isDelivered ? 0u : 1u) << sample.name;
        const auto arrived = server.Received("/moved");
        // Only a reply with a Location leads to "/moved", and then exactly once.
        EXPECT_EQ(arrived.size(), moved + (sample.reply.headers.contains("Location") ? 1 : 0)) << sample.name;
        if (arrived.size() > moved) {
            // Clients commonly turn a POST into a GET on 301, 302 and 303, which would lose the
            // form and with it the record.
            EXPECT_EQ(arrived.back().method, "POST") << sample.name;
            EXPECT_EQ(arrived.back().fields.contains("event"), true) << sample.name;
        }
        run.reset();  // while its data folder is still there
    }
    EXPECT_THAT(log, Each(Not(AnyOf(StartsWith("PXSdk: forged"), HasSubstr("\n")))));
    // The line break in the reply is written as a backslash and an n, so a server cannot add a log
    // line of its own.
    EXPECT_EQ(Logged("PXSdk: taken\\nPXSdk: forged"), 1);
    // Not even a part of the overlong reply may reach the log.
    EXPECT_EQ(Logged("xxxxxxxxxxxx"), 0);
}

TEST_F(EventService, AFailingServiceIsLeftAloneLongerAfterEachFailureAndAsLongAsItAsks) {
    // However slowly it fails, the waits are counted from each failure.
    server.Answer("/events", {.status = 500, .delay = std::chrono::milliseconds(400)});
    Launch();
    const double start = Time::RealNow();
    // The fifth request comes after 2 + 4 + 8 + 16 = 30 s of waiting, and another doubling would
    // put the sixth beyond the 40 s.
    ASSERT_TRUE(AwaitRetries([&] { return Time::RealNow() - start > 40; }));
    // After waits of 2, 4, 8 and 16 s.
    EXPECT_EQ(server.Received("/events").size(), 5u);

    // The next try, the sixth request, gets this answer and with it an hour's wait.
    server.Answer("/events", {.status = 429, .headers = RATE_LIMITED});
    ASSERT_TRUE(AwaitRetries([&] { return server.Received("/events").size() == 6; }));
    for (int record = 0; record < 3; ++record) Impression();
    Away(1);
    const double limited = Time::RealNow();
    ASSERT_TRUE(AwaitRetries([&] { return Time::RealNow() - limited > 60; }));
    EXPECT_EQ(server.Received("/events").size(), 6u) << "Neither new records nor a pause ask before the hour is up";
    // The "session_start" and three impressions.
    EXPECT_EQ(QueueLength(), 4u);

    server.Answer("/events", 200);
    // Read before the hour passes, since delivery empties the queue.
    const std::vector<std::string> queued = QueuedEuids();
    Advance(3600);
    ASSERT_TRUE(AwaitRetries([] { return QueueLength() == 0; }));
    const auto requests = server.Received("/events");
    // The first six requests were the refused ones, so the comparison begins with the seventh.
    EXPECT_EQ(EuidsOf({requests.begin() + 6, requests.end()}), queued) << "Each once, and in order";
}

TEST_F(EventService, RecordsThatWaitOutARateLimitSurviveAKillAndGoOnceEach) {
    server.Answer("/events", {.status = 429, .headers = RATE_LIMITED});
    Launch();
    AwaitRequests(1);
    for (int record = 0; record < 3; ++record) Impression();
    // Lets the new records reach the store before it is read and copied.
    Frames();
    const std::vector<std::string> queued = QueuedEuids();
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(server.Received("/events").size(), 1u);

    const test::TemporaryFolder killed;
    // Copied while the run is still going, so the copy holds what a killed process would leave,
    // without anything a proper end might still save.
    std::filesystem::copy(dataFolder.Path(), killed.Path(), std::filesystem::copy_options::recursive);
    options.application.dataFolder = killed.Path();
    server.Answer("/events", 200);
    Launch();
    ASSERT_TRUE(AwaitNetwork([] { return QueueLength() == 0; }));
    const auto requests = server.Received("/events");
    // Skips the one request that was refused before the copy was made.
    std::vector<std::string> delivered = EuidsOf({requests.begin() + 1, requests.end()});
    ASSERT_EQ(delivered.size(), 5u) << "And the new run's start";
    // The new run's own start has an euid the test does not know beforehand; it goes last, behind
    // the records left over.
    delivered.pop_back();
    EXPECT_EQ(delivered, queued);
    run.reset();  // while its data folder is still there
}

TEST_F(EventService, KeepsTheNewestThousandRecords) {
    Restart();
    Start();
    Advance(2.1);  // without a world-time host nothing is sent
    // With the "session_start" this makes 1006 records, 6 above the limit. The start and the
    // revenues 1 to 5 drop out one at a time, which leaves 6 in front and six lines in the log.
    for (int record = 1; record <= 1'005; ++record) Impression(record);
    Frames();
    Json queue = Stored("events")["toSendQueue"];
    ASSERT_EQ(queue.size(), 1'000u);
    EXPECT_EQ(Json::parse(queue[0]["event_properties"].get<std::string>())["revenue"], 6) << "The start went first";
    EXPECT_EQ(Logged("Dropped the 1 oldest events, keeping 1000"), 6);

    // As an older version may have left it, or a damage, with each user property many times over.
    for (int record = 0; record < 500; ++record) queue.push_back(queue[0]);
    Json properties = Json::array();
    // 1500 titles, each stored twice, so both the limit and the removal of duplicates have work to
    // do.
    for (int copy = 0; copy < 2; ++copy) {
        for (int title = 0; title < 1'500; ++title) {
            properties.push_back({{"key", fmt::format("p{}", title)},
                                  {"stringValue", ""},
                                  {"longValue", copy},
                                  {"doubleValue", 0},
                                  {"boolValue", false},
                                  {"type", 0}});
        }
    }
    // The stores are written between Restart and Start, so the new run finds them when it loads.
    Restart();
    Preferences::SetString("q61j28qt400xpj1m58n74kd97_events", Json{{"toSendQueue", queue}}.dump());
    Preferences::SetString("q61j28qt400xpj1m58n74kd97_uprops", Json{{"UserProperties", properties}}.dump());
    Start();
    Advance(2.1);
    EXPECT_EQ(Logged("Dropped the 500 oldest events, keeping 1000"), 1);
    EXPECT_EQ(QueueLength(), 1'000u);
    const Json kept = Stored("uprops")["UserProperties"];
    std::set<std::string> titles;
    for (const Json& property : kept) titles.insert(property["key"]);
    EXPECT_EQ(kept.size(), 1'000u);
    // A set holds each title once, so equal sizes mean that no title was kept twice.
    EXPECT_EQ(titles.size(), kept.size());
}

TEST_F(EventService, NothingLeavesBeforeTheWorldTimeIsKnown) {
    Start();
    Advance(3);
    // Clears what the start itself logged, so that the check below concerns the retries alone.
    log.clear();
    Advance(50);
    EXPECT_THAT(log, IsEmpty()) << "Retries without a host are silent";
    EXPECT_EQ(QueueLength(), 1u);
    EXPECT_THAT(server.Received("/events"), IsEmpty());

    Settings->worldTimeHost = server.Url();
    // The host is set during the run and has to be picked up by a later retry, for which 20 s
    // leave time.
    Advance(20);
    AwaitDelivery();
}

TEST_F(EventService, AReceiptGoesToTheServiceButNeverToTheLog) {
    // The reply repeats the secret, so the log has to mask what the server sends as well as what
    // the game sent.
    server.Answer("/events", 200, "got SECRET");
    Launch();
    AwaitDelivery();
    log.clear();
    // From a readable receipt the token alone is sent. The second is not JSON: it goes out whole
    // and leaves an error that must not quote it.
    for (const auto& [receipt, validation] :
         {std::pair{R"({"purchaseToken":"SECRET"})", "SECRET"}, {"SECRET\\u", "SECRET\\u"}}) {
        Backend().TrackPurchase("coins", "USD", 10, receipt, "");
        AwaitDelivery();
        EXPECT_EQ(LastRecord()["validation_data"], validation);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("PXSdk: Wrong receipt: ")));
    EXPECT_EQ(Logged("SECRET"), 0);
}

TEST_F(EventService, AnUnreadableStoreIsNoObstacle) {
    // Valid JSON, but with text as the status, where the records sent carry a number; the store
    // below is not even complete JSON.
    Preferences::SetString("q61j28qt400xpj1m58n74kd97_events", R"({"toSendQueue":[{"status":"x"}]})");
    Preferences::SetString("q61j28qt400xpj1m58n74kd97_uprops", "{");
    Launch();
    AwaitDelivery();
    // The one request is the new run's start; the damaged record is not sent.
    EXPECT_EQ(server.Received("/events").size(), 1u);
}

TEST_F(EventService, ThePlayTimeCountsEveryHalfSecondOfACenturyAndKeepsTodaysForm) {
    constexpr const char* PLAY_TIME = "q61j28qt400xpj1m58n74kd97_gplay_time";
    Launch();
    const auto stored = [&] {
        // Going away makes the run save its preferences, and the value is then read from the file
        // itself.
        Away(0);
        return Json::parse(files::Read(dataFolder.Path() / Preferences::FILE_NAME).value()).at(PLAY_TIME);
    };
    // 2^25 s, and a century: each as a float, which is how the store has always held it.
    for (const double played : {33'554'432.0, 100 * 365.25 * 86'400}) {
        Preferences::SetFloat(PLAY_TIME, float(played));
        const Json before = stored();
        Advance(0.5);
        const Json after = stored();
        ASSERT_TRUE(after.is_number_float());
        // Measured from the value stored before, not from played, which the float had already
        // rounded by 128 s in the case of the century.
        EXPECT_NEAR(after.get<double>() - before.get<double>(), 0.5, 1e-3) << played;
    }
}

class InstallTracker : public test::SdkTest {
protected:
    InstallTracker() {
        options.application.language = "be";
        Configure({{"plovex_url", server.Url("/track")}});
        server.Answer("/track", 200);
    }

    // An empty referrer stands for one that is not known yet; records are queued but not sent
    // until it is.
    void Launch(const std::string& referrer = "shop") {
        Restart();
        SetCountry("by");
        Library()["getReferrer"] = referrer;
        Start();
    }
    // Returns a copy, so records taken from it stay as they were when the queue is emptied.
    static Json Queue() { return Stored("qvevents")["Events"]; }
    static AbstractAnalytics& Backend() { return *PXSdk::Analytics->Backend(AnalyticNetwork::Plovex); }
    void AwaitDelivery() {
        ASSERT_TRUE(AwaitNetwork([] { return Queue().empty(); }));
    }

    test::LoopbackServer server;
};

TEST_F(InstallTracker, PostsAllRecordsInOneBodyAndOnlyOneRequestAtATime) {
    // Set before the launch, so that the first request is still open when the pause below gives
    // the tracker a reason to post again.
    server.SetStalling(true);
    Launch();
    // Taken while the request hangs; after the delivery the queue is empty.
    const Json records = Queue();
    Away(1);
    server.SetStalling(false);
    AwaitDelivery();

    std::string body, names;
    for (const Json& record : records) {
        // Each record is encoded by itself and closed with a "$", the last one too. Base64 does
        // not use that character, so it marks the ends unmistakably.
        body += Base64(record.dump()) + "$";
        names += fmt::format("{}:{} ", record["event_name"].get<std::string>(),
                             record["event_details"]["referrer"].get<std::string>());
    }
    EXPECT_EQ(names, "app_install: referrer_received:shop app_load: ");
    // Compares just the beginning, which leaves the last digits of the timestamp open.
    EXPECT_THAT(records[0].dump(),
                StartsWith(R"({"v":202212,"event_name":"app_install","av":0,"event_details":{"timestamp":18000)"));
    const auto requests = server.Received("/track");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, body);
    EXPECT_THAT(requests[0].headers, IsSupersetOf({Pair("Content-Type", "application/json"),
                                                   Pair("X-APP-PACKAGE", "games.tidehaul"), Pair("X-APP-LOCALE", "BY"),
                                                   Pair("X-APP-COUNTRY", "by"), Pair("X-APP-PLATFORM", "android")}));

    Launch();
    // A later run adds its "app_load" alone; the install and the referrer are recorded once per
    // installation.
    EXPECT_EQ(Queue().size(), 1u);
    AwaitDelivery();
    EXPECT_EQ(server.Received("/track").back().headers.at("X-ADV-ID"), requests[0].headers.at("X-ADV-ID"));
}

TEST_F(InstallTracker, RecordsWaitForTheReferrerAndOutliveRefusalsAndRestarts) {
    Launch("");
    Launch("");
    // Three records from the first run and one from the second.
    EXPECT_EQ(Queue().size(), 4u);
    EXPECT_THAT(server.Received("/track"), IsEmpty());

    server.Answer("/track", 500);
    Library()["getReferrer"] = "late";
    // A pause gives the tracker occasion to look for the referrer again and to post.
    Away(0);
    ASSERT_TRUE(AwaitRetries([&] { return server.Received("/track").size() >= 2; }));
    EXPECT_EQ(Queue().size(), 4u);

    server.Answer("/track", 200);
    Launch();
    AwaitDelivery();
    // The four that were kept and the third launch's own make five records, hence five "$" in one
    // body.
    EXPECT_THAT(server.Received("/track"),
                Contains(Field(&test::LoopbackServer::Request::body, Contains('$').Times(5))));
}

TEST_F(InstallTracker, PostsNothingWhenNothingWaitsOrWhileItLeavesAFailingTrackerAlone) {
    Launch();
    AwaitDelivery();
    // Each pause is an occasion to post, but with an empty queue there is nothing to send.
    for (int pause = 0; pause < 3; ++pause) Away(1);
    Settle();
    EXPECT_EQ(server.Received("/track").size(), 1u);

    server.Answer("/track", {.status = 503, .headers = RATE_LIMITED});
    Backend().SendEvent("custom_event");
    // This pause sends the event and earns the refusal; the three pauses after it fall within the
    // hour the reply asked for.
    Away(1);
    ASSERT_TRUE(AwaitNetwork([&] { return server.Received("/track").size() == 2; }));
    for (int pause = 0; pause < 3; ++pause) Away(1);
    Advance(60);
    Settle();
    EXPECT_EQ(server.Received("/track").size(), 2u);
    EXPECT_EQ(Queue().size(), 1u);
}

TEST_F(InstallTracker, KeepsARecordAtOnceThatARunMakesAfterItsStart) {
    Launch("");
    Backend().SendEvent("custom_event");
    // A few frames must be enough to store the event, without a pause or a proper end of the run.
    Frames();
    const test::TemporaryFolder killed;
    std::filesystem::copy(dataFolder.Path(), killed.Path(), std::filesystem::copy_options::recursive);
    options.application.dataFolder = killed.Path();
    // Still without a referrer, so nothing is sent and the queue shows each record of both runs in
    // order.
    Launch("");
    std::string names;
    const Json queue = Queue();
    for (const Json& record : queue) names += record["event_name"].get<std::string>() + " ";
    EXPECT_EQ(names, "app_install referrer_received app_load custom_event app_load ");
    run.reset();  // while its data folder is still there
}

}  // namespace
}  // namespace px
