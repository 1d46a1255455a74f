/*
 * Tests what the analytics services are sent, by counting matching lines that their local clients
 * write to the log. Launch begins a new run with an empty log and goes on until the launch events
 * are out, so counts belong to the latest run. What the SDK remembers from run to run lives in
 * preferences.json, and tests that need a first open end the run and delete that file. Days and
 * minutes pass only by moving the test's clock.
 */
#include "Packages/com.px.sdk/analytics/FirebaseAnalytics.h"
#include "tests/Packages/SdkTest.h"

namespace px {
namespace {

using namespace testing;
using PXStructs::AnalyticNetwork;
using PXStructs::UserConsent;

// In seconds, as Launch expects: 24 * 60 * 60.
constexpr double DAY = 86'400;

/// The outside services, watched through what their local clients write to the log.
class Analytics : public test::SdkTest {
protected:
    Analytics() {
        // The adjust_events entry maps event names to the tokens that Adjust logs, so retention_1
        // shows up as "event D1" there and under its own name at Firebase.
        Configure({{"amplitude", "key"},
                   {"adjust_app_token", "token"},
                   {"adjust_events",
                    R"({"app_launch":"L","retention_1":"D1","play_5min":"P5","rew_3":"R3","purchase":"BUY"})"},
                   {"facebook_app_id", "id"},
                   {"facebook_client_token", "token"},
                   {"facebook_track_revenue", "yes"},
                   {"firebase_json", "{}"},
                   {"admob_banner", "b"}});
    }

    /// A new run with an empty log, far enough for the launch events to be out.
    void Launch(double secondsAway = 0, UserConsent consent = UserConsent::Allowed, const std::string& country = "US") {
        Restart(secondsAway);
        // Emptied after the old run has ended and before the new one starts, so the launch events
        // of the new run are kept.
        log.clear();
        SetCountry(country);
        Start(consent);
        Advance(2);
    }
    // No advert is shown. The impression goes straight to the analytics, where the type
    // af_rewarded makes it count as a watched video.
    static void WatchVideo() { PXSdk::Analytics->SendAdImpression(0.01, "USD", "yandex", "af_rewarded"); }
};

TEST_F(Analytics, APaidImpressionReachesEveryServiceOnlyWithConsent) {
    for (const bool isAllowed : {true, false}) {
        Launch(0, isAllowed ? UserConsent::Allowed : UserConsent::Declined);
        // Millionths again, which is why the lines below expect 0.0015.
        AdMob().value.micros = 1500;
        PXSdk::Ads->ShowBanner(true);
        Advance(1);
        for (const char* line :
             {"Amplitude (local): ads revenue 1 x 0.0015 for af_banner $revenue=0.0015",
              "Adjust (local): revenue 0.0015 USD from admob-admob for af_banner",
              "Facebook (local): purchase 0.0015 USD ad_type=af_banner",
              "Firebase (local): event ecommerce_purchase type=af_banner value=0.0015 currency=USD"}) {
            // Logged gives a count, so with consent the line must appear exactly once and without
            // it not at all.
            EXPECT_EQ(Logged(line), isAllowed) << line;
        }
        EXPECT_EQ(*FirebaseAnalytics::RemoteConfigFetched, isAllowed);
    }
}

TEST_F(Analytics, RetentionIsSentOnceAndOnlyOnTheSecondDay) {
    // Each row is one installation, and each pair holds the seconds away before a launch and the
    // events expected from it. In the first row the launch just short of 24 hours sends nothing,
    // the next one, just past it, sends the event, and the third does not repeat it. The other
    // rows come back just before 48 hours, after 48 hours, and with the clock set back by a day
    // and a half.
    const std::vector<std::pair<double, int>> lives[] = {
        {{DAY - 30, 0}, {60, 1}, {60, 0}},
        {{2 * DAY - 30, 1}},
        {{2 * DAY, 0}},
        {{-DAY * 1.5, 0}},
    };
    for (const auto& starts : lives) {
        // Ending the run and deleting its preferences makes the next Launch a first open.
        run.reset();
        std::filesystem::remove(dataFolder.Path() / "preferences.json");
        Launch();
        for (const auto& [away, sent] : starts) {
            Launch(away);
            for (const char* event : {"Adjust (local): event D1", "fb_mobile_complete_registration",
                                      "Firebase (local): event retention_1"}) {
                EXPECT_EQ(Logged(event), sent) << event << " after " << away;
            }
        }
    }
}

TEST_F(Analytics, AFirstStartWithTheClockAt1970LeavesTheFirstOpenToTheFirstStartAtTheRightTime) {
    const engine::WallTime rightNow = options.now;
    run.reset();
    // The default value is the start of the epoch, a clock that was never set.
    options.now = engine::WallTime{};
    Launch();
    // A day and a half later, with the clock set right.
    for (const double away : {(rightNow - engine::WallTime{}).count() + 1.5 * DAY, DAY}) {
        Launch(away);
        for (const char* event :
             {"Adjust (local): event D1", "fb_mobile_complete_registration", "Firebase (local): event retention_1"}) {
            // The launch with the corrected clock must not send retention, since it is the one
            // that counts as the first open. The launch a day after it does.
            EXPECT_EQ(Logged(event), int(away == DAY)) << event << " after " << away;
        }
    }
}

TEST_F(Analytics, WatchedVideosAreCountedAcrossRuns) {
    Launch();
    WatchVideo();
    WatchVideo();
    // The first two videos produce one rew_ event between them.
    EXPECT_EQ(Logged("event rew_"), 1);
    // The log is emptied but the count of videos is kept, so the next video is the third.
    Launch();
    WatchVideo();
    for (const char* event : {"event rew_3", "event R3", "fb_mobile_content_view"})
        EXPECT_EQ(Logged(event), 1) << event;
    for (int video = 4; video <= 10; ++video) WatchVideo();
    for (const char* event : {"event rew_10", "fb_mobile_tutorial_completion"}) EXPECT_EQ(Logged(event), 1) << event;
    // Only rew_3 and rew_10 in this run, so videos 4 to 9 added no event of their own.
    EXPECT_EQ(Logged("event rew_"), 2);
}

TEST_F(Analytics, FiveMinutesOfPlayAreReportedOnceAndTimeAwayIsNotPlay) {
    Launch();
    Advance(200);
    Away(3600);
    Advance(20);
    // About 222 seconds of play so far. Had the hour away counted, the 300 would be long past.
    EXPECT_EQ(Logged("event P5"), 0);
    Launch();
    Advance(100);
    // The play time of the first run is carried over: 222 and about 102 more pass 300.
    EXPECT_EQ(Logged("event P5"), 1);
    Launch();
    Advance(20);
    EXPECT_EQ(Logged("event P5"), 0);
}

TEST_F(Analytics, AmplitudeKeepsItsFirstDecisionAboutTheCountry) {
    // This replaces the fixture's keys, which is why Adjust is skipped at the end. The list has
    // lower case, a space and a trailing comma, and must still match RU.
    Configure({{"amplitude", "key"}, {"amplitude_allowed_countries", "by, ru,"}});
    for (const auto& [firstCountry, isTracked] : {std::pair{"RU", true}, {"DE", false}}) {
        run.reset();
        std::filesystem::remove(dataFolder.Path() / "preferences.json");
        Launch(0, UserConsent::Allowed, firstCountry);
        PXSdk::Analytics->SendEvent("first", std::nullopt, AnalyticNetwork::Amplitude);
        // The second run reports the opposite country, and the decision of the first run must
        // hold. Being away for 3.5 days gives 3 playing days, and this is session 2.
        Launch(3.5 * DAY, UserConsent::Allowed, isTracked ? "DE" : "RU");
        PXSdk::Analytics->SendEvent("sailed", Properties{{"miles", 3}}, AnalyticNetwork::Amplitude);
        for (const char* line : {"user session_id=2", "user playing_days=3", "event sailed miles=3"}) {
            EXPECT_EQ(Logged(line), isTracked) << line;
        }
    }
    EXPECT_THAT(log, IsSupersetOf({"PXSdk: Skip Adjust analytics", "PXSdk: Skip Plovex analytics"}));
}

TEST_F(Analytics, AServiceThatCannotStartLeavesTheOthersRunning) {
    // The clients are broken before the start. A cast to a reference throws if another kind of
    // client is installed, so the test cannot pass by accident.
    dynamic_cast<clients::LocalAdjust&>(*clients::Installed->adjust).hasTemplate = false;
    dynamic_cast<clients::LocalFacebook&>(*clients::Installed->facebook).failsToStart = true;
    dynamic_cast<clients::LocalFirebase&>(*clients::Installed->firebase).dependencyStatus = "outdated";
    Start();
    Advance(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("PXSdk: Adjust prefab not found in resources!",
                                          "PXSdk: Failed to Initialize the Facebook SDK",
                                          "PXSdk: Could not resolve all Firebase dependencies: outdated"));
    log.clear();
    WatchVideo();
    // One line in total, and it is Amplitude's, so the three failed services received nothing.
    EXPECT_EQ(Logged("(local)"), 1);
    EXPECT_EQ(Logged("Amplitude (local)"), 1);
}

TEST_F(Analytics, AFacebookIdWithoutItsTokenStopsTheStartButNotTheAdverts) {
    Configure({{"facebook_app_id", "id"}, {"admob_interstitial", "i"}});
    // Started without waiting for success, because the SDK must not become ready here.
    PXSdk::Init(PXConfig{.ForcedUserConsent = UserConsent::Allowed});
    EXPECT_FALSE(AdvanceUntil(PXSdk::IsReady, 3));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PXSdk: Facebook client token is empty!")));
    EXPECT_TRUE(PXSdk::Ads->IsInterstitialReady());
}

TEST_F(Analytics, FirebaseCutsPropertiesByCharactersAndCanBeSwitchedOffForGood) {
    Launch();
    AbstractAnalytics& firebase = *PXSdk::Analytics->Backend(AnalyticNetwork::Firebase);
    // The name is cut to 24 characters and the value to 36. The é is the 24th character but takes
    // two bytes, so a cut by bytes would split it.
    firebase.SetUserProperty(std::string(23, 'n') + "éxtra", std::string(40, 'v'));
    EXPECT_THAT(log.back(), EndsWith(" " + std::string(23, 'n') + "é=" + std::string(36, 'v')));
    firebase.SetCollectDataAvailable(false);
    firebase.SetCollectDataAvailable(true);
    firebase.SendEvent("late");
    // The last line is still the one from switching off: neither switching on again nor the event
    // has written anything.
    EXPECT_EQ(log.back(), "Firebase (local): collection off");
}

}  // namespace
}  // namespace px
