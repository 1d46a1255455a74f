/*
 * Drives the advert bridge from a press to the closed card, with placeholder cards on screen in
 * place of real adverts. AdShower is asked for an interstitial or a rewarded video, the clock is
 * moved on by hand, and the tests then look at what is shown, which offers got an answer and what
 * was logged. An interstitial has to pass several conditions at once: the rating was shown, no
 * lock is held and enough time has gone by since the last advert.
 */
#include "clients/adverts/PlaceholderCard.h"
#include "core/save/GameSaver.h"
#include "engine/system/Preferences.h"
#include "offers/adverts/AdShower.h"
#include "offers/adverts/AdsTimer.h"
#include "offers/adverts/PlovexInitializer.h"
#include "tests/support/Screens.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using namespace engine;
using clients::PlaceholderCard;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps each answer it gets in a list, so that a missing answer and a repeated one both show up in
// the comparison.
struct Offer : Component {
    std::vector<bool> results;

    bool Press() { return AdShower::ShowRV("boost", this, &Offer::OnRvClosed); }
    void OnRvClosed(bool isRewarded) { results.push_back(isRewarded); }
};

/// The bridge over the real SDK, with the shipped configuration and the local clients.
class AdShowerTest : public test::EngineTest {
protected:
    void StartSdk() {
        // The consent is stored before the initializer is made, so the start does not depend on a
        // player's answer.
        Preferences::SetInt("PXConsentStatus", 1);
        Make<PlovexInitializer>();
        Advance(3);
    }
    void CloseCard() {
        Frames();
        TapAt(test::CenterOf(PlaceholderCard::BUTTON_NAME));
        Advance(0.2);
    }
    void WatchVideo() { Advance(PlaceholderCard::VIDEO_SECONDS + 0.2); }
    /// Asks for one, and closes it if it came.
    bool GetsInterstitial() {
        AdShower::ShowInterstitial();
        const bool isShown = test::IsShown(PlaceholderCard::BUTTON_NAME);
        if (isShown) CloseCard();
        return isShown;
    }
};

TEST_F(AdShowerTest, InterstitialsWaitForTheRatingTheLockAndEachOther) {
    int shows = 0;
    AdShower::OnShowAD->Add([&] { ++shows; });
    StartSdk();
    EXPECT_THAT(test::VisibleTexts(), ElementsAre("Banner placeholder"));
    EXPECT_FALSE(GetsInterstitial());
    EXPECT_EQ(log.back(), "Can't Show Interstitial");

    GameSaver::Save().RateUsWasShowed = true;
    // Locks are counted, not switched: two taken and one given back still leave one, and only the
    // second release lets an interstitial through.
    AdShower::IncrementLockCounter(2);
    AdShower::DecrementLockCounter(1);
    EXPECT_FALSE(GetsInterstitial());
    AdShower::DecrementLockCounter(1);
    EXPECT_TRUE(GetsInterstitial());

    // Closing the card took 0.2 seconds, so this asks at 44.2 seconds and then at 45.2, on either
    // side of the 45 second pause.
    Advance(44);
    EXPECT_FALSE(GetsInterstitial());
    Advance(1);
    EXPECT_TRUE(GetsInterstitial());
    EXPECT_EQ(shows, 2);
}

TEST_F(AdShowerTest, AVideoHoldsInterstitialsForThirtySecondsWatchedOrNot) {
    Make<AdsTimer>();
    StartSdk();
    GameSaver::Save().RateUsWasShowed = true;
    for (const bool isSkipped : {true, false}) {
        ASSERT_TRUE(Make<Offer>().Press());
        Advance(3);
        EXPECT_FALSE(AdShower::IsInterstitialReady()) << "Not over the video itself";
        // Either the card is closed early or the video runs to its end. The thirty seconds are
        // then tested from both sides, at about 29 and 30.7.
        isSkipped ? CloseCard() : Advance(2.2);
        Advance(29);
        EXPECT_FALSE(GetsInterstitial());
        EXPECT_THAT(TakeErrors(), ElementsAre("Timer is nit ready"));
        Advance(1.5);
        EXPECT_TRUE(GetsInterstitial());
        Advance(15);
    }
}

TEST_F(AdShowerTest, OneFinishedVideoPaysTheOneOfferThatAskedForIt) {
    auto &refused = Make<Offer>(), &skipped = Make<Offer>(), &watched = Make<Offer>();
    std::vector<bool> announced;
    AdShower::OnRvClosed->Add([&](bool isRewarded) { announced.push_back(isRewarded); });
    EXPECT_FALSE(refused.Press());
    StartSdk();

    ASSERT_TRUE(skipped.Press());
    CloseCard();
    EXPECT_FALSE(AdShower::ShowRV("boost")) << "Too soon after the last, and a video refused plays for nobody";
    Advance(3);
    ASSERT_TRUE(watched.Press());
    // A second press while the video plays is refused and must not earn a second reward, so
    // `watched` ends with exactly one answer.
    EXPECT_FALSE(watched.Press());
    Advance(3);
    EXPECT_FALSE(refused.Press());
    WatchVideo();

    EXPECT_THAT(refused.results, IsEmpty());
    EXPECT_THAT(skipped.results, ElementsAre(false));
    EXPECT_THAT(watched.results, ElementsAre(true));
    EXPECT_THAT(announced, ElementsAre(false, true));
}

TEST_F(AdShowerTest, WithoutItsConfigurationTheGameGoesOnWithoutAdverts) {
    // Set before the SDK starts, because the configuration is looked for in this folder and the
    // test's data folder has none.
    Application->resourceFolder = dataFolder.Path();
    StartSdk();
    GameSaver::Save().RateUsWasShowed = true;
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("PXSdk: Unable to parse identifiers!")));
    EXPECT_FALSE(GetsInterstitial());
    EXPECT_FALSE(Make<Offer>().Press());
}

}  // namespace
}  // namespace game
