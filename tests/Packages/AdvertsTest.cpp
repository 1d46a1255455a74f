/*
 * Tests how adverts are loaded, shown, spaced out and paid for, against local clients of the ad
 * networks and with time moved by hand. The fixture sets the unit ids, StartAndLoad starts the
 * SDK, records paid impressions as text and lets a second pass for the first loads. The tests then
 * show adverts, close or sit through the placeholder card, and check the callbacks, the readiness
 * and the requests the clients received. Settings of a client are made before the start when the
 * first loads have to feel them.
 */
#include "clients/adverts/PlaceholderCard.h"
#include "tests/Packages/SdkTest.h"
#include "tests/support/Screens.h"

namespace px {
namespace {

using namespace engine;
using namespace test;
using namespace testing;
using clients::PlaceholderCard;
using PXStructs::AdNetwork;
using PXStructs::UserConsent;

class Adverts : public SdkTest {
protected:
    Adverts() {
        // The AdMob ids are single letters, so a run of requests can be read as one word. The id
        // "old" must never be requested, because the _main key wins over the plain one.
        Configure({{"admob_interstitial", "old"},
                   {"admob_interstitial_main", "i"},
                   {"admob_rewarded", "r"},
                   {"admob_banner", "b"},
                   {"yandex_interstitial", "yi"},
                   {"yandex_rewarded", "yr"}});
    }

    void StartAndLoad(UserConsent consent = UserConsent::Allowed,
                      PXConfig config = {.MinDelayBetweenInterstitials = 45}) {
        Start(consent, std::move(config));
        // A test may start several times, and each start is to be judged by its own payments.
        paid.clear();
        Ads().OnPaidEvent.Add(
            [this](double revenue, const std::string& currency, const std::string& network, const std::string& type) {
                paid.push_back(fmt::format("{} {} {} {}", revenue, currency, network, type));
            });
        Advance(1);
    }
    void StartWithYandexAlone(const std::string& country = "RU") {
        Restart();
        SetCountry(country);
        // Set before the start, so that the first AdMob loads already fail and Yandex has to step
        // in where the country allows it.
        AdMob().failsToLoad = true;
        StartAndLoad();
    }
    void CloseCard() {
        // The card must be on the screen before its button can be found and tapped.
        Frames();
        TapAt(CenterOf(PlaceholderCard::BUTTON_NAME));
        Advance(0.2);
    }
    /// What the game hears of one video.
    std::string PlayVideo(bool isSkipped) {
        std::string heard;
        Ads().ShowRewarded([&] { heard += "close"; }, [&] { heard += "reward "; });
        if (isSkipped) CloseCard();
        // Time runs past the whole video even after a skip, so a late reward or a second close
        // would show up in the text.
        Advance(PlaceholderCard::VIDEO_SECONDS + 1);
        return heard;
    }
    static PXAds& Ads() { return *PXSdk::Ads; }

    std::vector<std::string> paid;
};

TEST_F(Adverts, TheRewardComesBeforeTheCloseOnEveryNetwork) {
    // The empty adapter name gives only a close after a skip. With the AppLovin adapter the reward
    // is expected even then, still ahead of the close.
    const std::pair<const char*, const char*> whenSkipped[] = {{"", "close"}, {"com.AppLovin.Adapter", "reward close"}};
    for (const auto& [adapter, heard] : whenSkipped) {
        Restart();
        AdMob().adapterClassName = adapter;
        StartAndLoad();
        EXPECT_EQ(PlayVideo(true), heard) << adapter;
        EXPECT_EQ(PlayVideo(false), "reward close") << adapter;
    }
    StartWithYandexAlone();
    EXPECT_EQ(PlayVideo(true), "close");
    EXPECT_EQ(PlayVideo(false), "reward close");
}

TEST_F(Adverts, AdvertsAreKeptApartInRealTime) {
    bool wasClosed = false;
    // Nothing has been started yet, so both shows are refused and their callbacks must stay
    // silent.
    Ads().ShowInterstitial([&] { wasClosed = true; });
    EXPECT_FALSE(Ads().ShowRewarded([&] { wasClosed = true; }, [&] { wasClosed = true; }));
    StartAndLoad();
    EXPECT_FALSE(wasClosed) << "A refused show never calls back";

    Ads().ShowInterstitial([&] { wasClosed = true; });
    CloseCard();
    EXPECT_TRUE(wasClosed);
    // A little over 44 seconds have passed since the advert, short of the 45 configured. One more
    // second opens the gap. Rewarded videos are not held back by this delay.
    Advance(44);
    EXPECT_FALSE(Ads().IsInterstitialReady());
    EXPECT_TRUE(Ads().IsRewardedReady());
    Advance(1);
    EXPECT_TRUE(Ads().IsInterstitialReady());

    // Marking a rewarded video as shown blocks both kinds for about two seconds: at 1.9 neither is
    // ready, at 2.1 both are.
    Ads().SetRewardedShownTime();
    Advance(1.9);
    EXPECT_FALSE(Ads().IsInterstitialReady() || Ads().IsRewardedReady());
    EXPECT_FALSE(Ads().ShowRewarded({}, {}));
    Advance(0.2);
    EXPECT_TRUE(Ads().IsInterstitialReady() && Ads().IsRewardedReady());
    EXPECT_TRUE(Ads().ShowRewarded({}, {}));
    EXPECT_TRUE(IsShown(PlaceholderCard::BUTTON_NAME));
}

TEST_F(Adverts, DeclinedConsentReachesEveryRequestAndAdapter) {
    for (const bool isAllowed : {true, false}) {
        Restart();
        SetCountry("ru");
        StartAndLoad(isAllowed ? UserConsent::Allowed : UserConsent::Declined);
        Ads().ShowBanner(true);

        std::string units;
        for (const auto& order : AdMob().orders) {
            units += order.unitId;
            // The npa extra has to be present exactly when consent was declined.
            EXPECT_EQ(order.request.extras.contains("npa"), !isAllowed);
        }
        // The interstitial and the rewarded video are requested at the start, the banner after
        // ShowBanner.
        EXPECT_EQ(units, "irb");
        EXPECT_EQ(AdMob().adapterConsent.adColony, isAllowed ? "1" : "0");
        // This flag has the opposite sense: declining consent turns it on.
        EXPECT_EQ(AdMob().adapterConsent.pangleDoNotSell, !isAllowed);
        EXPECT_EQ(Yandex().userConsent, isAllowed);
        // at() throws when the call was never made, so a missing call fails the test as well.
        EXPECT_EQ(std::get<bool>(Android().calls.at("setHasUserConsent").at(0)), isAllowed);
        EXPECT_EQ(std::get<bool>(Android().calls.at("setUserConsent").at(0)), isAllowed);
    }
}

TEST_F(Adverts, YandexServesRussiaUntilARetryOfAdMobSucceeds) {
    // In BY a failing AdMob leaves the game without adverts, and Yandex is not even asked.
    StartWithYandexAlone("BY");
    EXPECT_FALSE(Ads().IsInterstitialReady());
    EXPECT_THAT(Yandex().orders, IsEmpty());

    StartWithYandexAlone();
    EXPECT_TRUE(Ads().IsInterstitialReady());
    AdMob().failsToLoad = false;
    Advance(29);
    // Still the two failed orders of the start, one interstitial and one rewarded. The retry comes
    // later and adds one of each, which makes four.
    EXPECT_EQ(AdMob().orders.size(), 2u);
    Advance(40);
    EXPECT_EQ(AdMob().orders.size(), 4u);

    Ads().ShowRewarded({}, {});
    Advance(3);
    // Once AdMob has loaded, it serves the video although Yandex was ready first.
    EXPECT_THAT(paid, ElementsAre(HasSubstr("admob")));
    EXPECT_FALSE(Ads().IsRewardedReady()) << "Yandex still holds a video, but is silenced";
}

TEST_F(Adverts, AdMobRevenueNamesItsAdapter) {
    AdMob().adapterClassName = "com.example.IronSourceAdapter";
    // The value is in millionths, so 1500 is reported as 0.0015.
    AdMob().value = {1500, "EUR"};
    StartAndLoad();
    Ads().ShowBanner(true);
    Advance(1);
    Ads().ShowInterstitial({});
    CloseCard();
    PlayVideo(false);
    // The adapter's class name is reduced to a lower-case network name for the interstitial and
    // the video. The banner is expected as plain admob, although the same adapter is set.
    EXPECT_THAT(paid, ElementsAre("0.0015 EUR admob-admob af_banner", "0.0015 EUR admob-ironsource af_interstitial",
                                  "0.0015 EUR admob-ironsource af_rewarded"));
}

TEST_F(Adverts, EveryYandexImpressionIsReportedWithinBounds) {
    // Revenue is held between 0 and 1, so 2.5 becomes 1 and -1 becomes 0. What cannot be used
    // counts as 0: "nan", a number that is not in a string, broken JSON or no data.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {R"({"revenueUSD":"0.0004"})", "0.0004"},
        {R"({"revenueUSD":"2.5"})", "1"},
        {R"({"revenueUSD":"-1"})", "0"},
        {R"({"revenueUSD":"nan"})", "0"},
        {R"({"revenueUSD":0.5})", "0"},
        {R"({"\uZ)", "0"},
        {std::nullopt, "0"},
    };
    StartWithYandexAlone();
    for (const auto& [data, revenue] : cases) {
        Yandex().impressionData = data;
        PlayVideo(true);
        // The exchange empties the list, so each case sees only its own payment. The videos are
        // skipped, yet the impression is still reported.
        EXPECT_THAT(std::exchange(paid, {}), ElementsAre(revenue + " USD yandex af_rewarded"));
    }
}

TEST_F(Adverts, ABannerHiddenWhileItLoadsStaysHidden) {
    StartAndLoad();
    Ads().ShowBanner(true);
    // Hidden before the load can finish. The second that follows lets it finish, and the banner
    // must not appear on its own.
    Ads().HideBanner();
    Advance(1);
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    Ads().ShowBanner(true);
    Frames();
    EXPECT_GT(Ads().GetBannerHeight(), 0);
    // A center at half the height puts the strip against the edge where y is 0: a height of 100
    // would give 50.
    EXPECT_FLOAT_EQ(CenterOf("Strip").y, Ads().GetBannerHeight() / 2);
}

TEST_F(Adverts, NetworksWithoutTheCapabilityAreSkippedAndOneListedTwiceStopsTheStart) {
    StartAndLoad(UserConsent::Allowed,
                 {.InterstitialNetworks = {AdNetwork::Dummy, AdNetwork(9)}, .BannerNetworks = {AdNetwork::Yandex}});
    EXPECT_FALSE(Ads().IsInterstitialReady() || Ads().IsRewardedReady());
    EXPECT_EQ(Ads().GetBannerHeight(), 0);

    Restart();
    // Init is called directly, because this start is expected never to become ready.
    PXSdk::Init(
        PXConfig{.ForcedUserConsent = UserConsent::Allowed, .RewardedNetworks = {AdNetwork::Admob, AdNetwork::Admob}});
    EXPECT_FALSE(AdvanceUntil(PXSdk::IsReady, 3));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("listed twice")));
}

}  // namespace
}  // namespace px
