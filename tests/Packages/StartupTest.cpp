/*
 * Runs the SDK's start from configuration to readiness: the hash check, the source of the player's
 * country, and the consent dialog with its stored answer, links and languages. Tests restart the
 * engine to play several starts in a row, and preferences outlive a restart, so an answer given in
 * one start is found by the next. Time is moved by hand, except where a loopback server needs real
 * time to reply.
 */
#include "Packages/com.px.sdk.core.privacy/PXPrivacy.h"
#include "Packages/com.px.sdk.core.privacy/PXPrivacyDialog.h"
#include "Packages/com.px.sdk.core.utils/PXCrypto.h"
#include "Packages/com.px.sdk.core.utils/PXIdentifiers.h"
#include "Packages/com.px.sdk/PXUser.h"
#include "engine/system/Preferences.h"
#include "tests/Packages/LoopbackServer.h"
#include "tests/Packages/SdkTest.h"
#include "tests/support/Screens.h"

namespace px {
namespace {

using namespace engine;
using namespace test;
using namespace testing;
using PXStructs::UserConsent;

using Startup = SdkTest;

TEST_F(Startup, ReportsReadyOnceASecondAfterConsentAndRefusesASecondStart) {
    // A stored 1 stands for consent given, so no dialog holds up the start.
    Preferences::SetInt(PXPrivacy::CONSENT_KEY, 1);
    int readyCount = 0;
    PXSdk::OnReady->Add([&] { ++readyCount; });
    PXSdk::Init(std::nullopt);
    // The two steps, to 0.9 and then 1.2 seconds, lie on either side of the one second that the
    // start takes.
    Advance(0.9);
    EXPECT_EQ(readyCount, 0);
    Advance(0.3);
    EXPECT_EQ(readyCount, 1);
    EXPECT_THAT(log, IsEmpty()) << "By default only errors are logged";

    PXSdk::Init(std::nullopt);
    Advance(2);
    EXPECT_EQ(readyCount, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("PXSdk: Already initialized!"));
}

TEST_F(Startup, AMissingOrAlteredConfigurationStopsIt) {
    const std::string unreadable =
        "PXSdk: Unable to parse identifiers! Place config file at Resources/pxsdk-config.json";
    const std::string altered = "PXSdk: Invalid data/hash in identifiers!";
    // This fragment also closes the JSON object, so a case that uses it ends in a comma. It is the
    // hash of the values "1" and "2" in that order.
    const std::string hash = R"("hash":")" + PXCrypto::GetSHA256(Settings->identifiersSalt + "12") + R"("})";
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, unreadable},
        {"[]", unreadable},
        {R"({"a":"\uXYZ0"})", unreadable},
        {R"({"a":"1"})", "PXSdk: There is no hash in identifiers!"},
        {R"({"a":"1","b":"3",)" + hash, altered},
        {R"({"b":"2","a":"1",)" + hash, altered},
    };
    for (const auto& [resource, message] : cases) {
        Restart();
        // The fixture has already written a valid configuration, and the case before may have left
        // its own. Without the removal the case with no resource would find one of them.
        std::filesystem::remove(Application->resourceFolder / "pxsdk-config.json");
        if (resource) WriteResource(*resource);
        // The exception comes out of Init itself, not out of a later frame. The consent is forced
        // so that no dialog could be what keeps the SDK from being ready.
        EXPECT_THAT([] { PXSdk::Init(PXConfig{.ForcedUserConsent = UserConsent::Allowed}); },
                    ThrowsMessage<std::runtime_error>(message));
        Advance(2);
        EXPECT_FALSE(PXSdk::IsReady());
    }
    // Renaming a key or writing a value as a number does not break the hash, because only the
    // values' text is covered: "1" and 2 still make "12". The altered cases above make "13" and
    // "21" instead.
    WriteResource(R"({"admob_banner":"1","renamed":2,)" + hash);
    ASSERT_TRUE(PXIdentifiers::ParseIdentifiers());
    EXPECT_EQ(PXIdentifiers::Get(PXStructs::Identifiers::Admob_banner), "1");
}

TEST_F(Startup, TheShippedConfigurationVerifiesAndNamesNoService) {
    // Replaces the fixture's temporary folder with the real resources, and the identifiers are
    // then parsed without starting the SDK.
    Application->resourceFolder = ApplicationInfo::ResourcesBesideProgram();
    ASSERT_TRUE(PXIdentifiers::ParseIdentifiers());
    EXPECT_FALSE(PXIdentifiers::Has(PXStructs::Identifiers::Ostrel_url));
    EXPECT_FALSE(PXIdentifiers::Has(PXStructs::Identifiers::Plovex_url));
}

TEST_F(Startup, TheCountryComesFromTheNetworkThenTheAddressThenTheLocale) {
    struct Case {
        std::string network;
        int status;
        std::string reply, country;
    };
    // A well-formed reply without a country code ends the search with an empty country. Only a
    // reply that does not parse or a failing status falls through to the locale's "FR".
    const Case cases[] = {
        {"ru", 200, R"({"countryCode":"DE"})", "ru"}, {"", 200, R"({"countryCode":"DE","query":"1.2.3.4"})", "DE"},
        {"", 200, R"({"status":"fail"})", ""},        {"", 200, "<html>", "FR"},
        {"", 500, R"({"countryCode":"DE"})", "FR"},
    };
    LoopbackServer server;
    for (const auto& [network, status, reply, country] : cases) {
        Restart();
        Settings->geolocationHost = server.Url();
        server.Answer("/json", status, reply);
        SetCountry(network);
        Library()["getUserCountryFromLocale"] = "FR";
        bool isFound = false;
        PXUser::Init();
        PXUser::GetCountry([&] { isFound = true; });
        // No frame has run since the call, so the callback can have come only if the network's
        // country was known at once. The other cases must still be waiting for the server.
        EXPECT_EQ(isFound, !network.empty());
        ASSERT_TRUE(AwaitNetwork([&] { return isFound; }));
        EXPECT_EQ(*PXUser::Country, country) << reply;
    }
}

TEST_F(Startup, CompletesWithoutTheAndroidLibrary) {
    // With no classes registered, every lookup in the Java library fails. The start must still
    // finish, with one error, an empty country and advertising taken as limited.
    Android().classes.clear();
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("com.pub.pxsdk.Sdk")));
    EXPECT_EQ(*PXUser::Country, "");
    EXPECT_TRUE(PXAndroidLibrary::IsAdLimited());
    EXPECT_EQ(Logged("Unable to setUserConsent Mintegral SDK"), 1);
}

class Consent : public SdkTest {
protected:
    // Starts without a forced consent, so the dialog appears unless an answer is stored. The
    // language is set before the restart, and the five seconds leave time for the dialog to show
    // or, with a stored answer, for the SDK to become ready.
    void StartAsking(const std::string& language = "en", PXStructs::LogLevel level = PXConfig().LogLevel) {
        options.application.language = language;
        Restart();
        PXConfig config;
        config.LogLevel = level;
        PXSdk::Init(config);
        Advance(5);
    }
};

TEST_F(Consent, IsAskedOnceAndCanBeDeclinedAfterTwoSeconds) {
    StartAsking();
    // The position is kept because the first tap turns the page, after which there is no "Accept"
    // to look for. The second tap falls on the same spot of the next page.
    const Vec2 accept = CenterOf("Accept");
    TapAt(accept);
    TapAt(accept);
    EXPECT_TRUE(IsShown("Allow")) << "A double tap is no answer";
    Advance(1.8);
    EXPECT_FALSE(IsShown("Deny"));
    // Calling the refusal directly while its button is still hidden must have no effect, so five
    // seconds later the SDK is still waiting.
    PXPrivacyDialog::Instance().DenyPersonalisation();
    Advance(5);
    EXPECT_FALSE(PXSdk::IsReady());

    TapAt(CenterOf("Deny"));
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    ASSERT_TRUE(AdvanceUntil(PXSdk::IsReady));
    // After a refusal the advertising identifier is not even asked for.
    EXPECT_FALSE(Android().calls.contains("getGaid"));

    // The second start finds the refusal in the preferences and becomes ready with nobody tapping.
    StartAsking();
    EXPECT_TRUE(PXSdk::IsReady());
    EXPECT_EQ(*PXPrivacy::ConsentStatus, UserConsent::Declined);

    Restart();
    Start(UserConsent::Allowed);
    EXPECT_EQ(Preferences::GetInt(PXPrivacy::CONSENT_KEY), 1) << "A forced consent replaces the stored one";
}

TEST_F(Consent, ItsLinksOpenTheShippedPagesUnlessAHostIsSet) {
    std::vector<std::string> opened;
    options.application.resourceFolder = ApplicationInfo::ResourcesBesideProgram();
    // Nothing on this system opens them, which is told, and the dialog goes on.
    options.application.openUrl = [&](const std::string& url) { return opened.push_back(url), false; };
    StartAsking("en", PXStructs::LogLevel::Info);
    // "Accept" turns the page and "Allow" ends the dialog, while the other three open a link.
    // "CheckOut" leads to the policy again, hence three addresses from five taps.
    for (const char* control : {"PrivacyPolicy", "TermsOfService", "Accept", "CheckOut", "Allow"})
        TapAt(CenterOf(control));

    const auto page = [](const std::string& name) { return AllOf(StartsWith("file:///"), EndsWith("/pages/" + name)); };
    EXPECT_THAT(opened, ElementsAre(page("policy.html"), page("terms.html"), page("policy.html")));
    EXPECT_EQ(Logged("PXSdk: Nothing on this system opens file:///"), 3);
    EXPECT_TRUE(PXPrivacy::IsAllowed());
    // The new config takes its address from the host set just before, where the one used above
    // pointed to local files.
    Settings->pagesHost = "https://example.com";
    EXPECT_EQ(PXConfig().TermsOfUseUrl, "https://example.com/terms.html");
}

TEST_F(Consent, EveryTextIsInTheSystemsLanguage) {
    // Gathers the first page's texts, turns the page, and waits just over two seconds so that the
    // late "Deny" is included. The dialog is left unanswered, so nothing is stored and the next
    // language is asked afresh.
    const auto bothPages = [&](const std::string& language) {
        StartAsking(language);
        std::vector<std::string> texts = VisibleTexts();
        TapAt(CenterOf("Accept"));
        Advance(2.1);
        std::ranges::copy(VisibleTexts(), std::back_inserter(texts));
        return texts;
    };
    const std::vector<std::string> english = bothPages("en");
    // Japanese has no texts of its own here and falls back to English.
    EXPECT_EQ(bothPages("ja"), english);
    EXPECT_THAT(bothPages("ru"),
                AllOf(Contains("ЗАПРЕТИТЬ"), Each(Not(AnyOfArray(english))), Each(Not(HasSubstr("<")))));
    for (const char* language : {"fr", "pl", "de", "es", "it", "pt", "ro", "hu", "cs", "nl", "da", "sv"}) {
        EXPECT_NE(bothPages(language).at(0), english.at(0)) << language;
    }
}

}  // namespace
}  // namespace px
