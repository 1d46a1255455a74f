/*
 * Checks when the game asks for a rating and how that request and the adverts keep out of each
 * other's way. The request is triggered by a shipyard visit, by a chosen cloud or directly, and
 * the tests then look for the window, the advert card, the saved flag and the log. Timing matters
 * throughout: a wait that must fail is followed by a short one that must succeed, which pins the
 * moment between the two.
 */
#include "clients/adverts/PlaceholderCard.h"
#include "core/loaders/ResourceLoader.h"
#include "core/save/GameSaver.h"
#include "offers/adverts/AdShower.h"
#include "offers/adverts/ShowInterstitialOnIdleState.h"
#include "offers/rating/RateApplicationLogic.h"
#include "offers/rating/RateUsShowers.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "tests/pilot/GameTest.h"
#include "world/clouds/CloudPack.h"

namespace game {
namespace {

using namespace engine;
using namespace test;
using testing::Contains;
using testing::ElementsAre;

class RatingTest : public GameTest {
protected:
    static constexpr const char* CARD = clients::PlaceholderCard::BUTTON_NAME;

    static bool IsAsking() { return pilot::SightOf("Rate").pixel.has_value(); }

    /// Past the tutorial, with the SDK's adverts loaded and the idle one kept away.
    void PayTheChosenCloudWithAdvertsReady() {
        Start([](SaveGame& save) {
            SkipTutorial(save);
            save.RateUsWasShowed = true;
        });
        // Marking the idle state as busy comes before the wait, so no idle advert can use up what
        // the next check needs to be ready.
        Nearest<ShowInterstitialOnIdleState>().SetIsDoingSomething(true);
        player->Wait(5);
        ASSERT_TRUE(AdShower::IsInterstitialReady() && AdShower::IsRewardReady());
        // The component that asks sits on the same object as its cloud. Raising the loaded event
        // by hand sets off what follows a payment without sailing there and paying.
        CloudPack& cloud = All<RateUsShowerAfterCloudUnlocked>().at(0)->Object().Require<CloudPack>();
        cloud.ResourceLoader().OnResourcesLoaded.Raise();
    }

    void VisitShipyard() {
        UpgradeSystemUI::Instance->EnableScreen();
        player->Wait(0.5);
        player->Tap("Close");
        player->Wait(0.5);
    }
};

TEST_F(RatingTest, AsksAtTheFirstVisitToTheShipyardAndHoldsInterstitialsUntilWellAfter) {
    Start();
    EXPECT_FALSE(GameSaver::Save().RateUsWasShowed);
    VisitShipyard();
    EXPECT_TRUE(IsAsking());
    EXPECT_TRUE(GameSaver::Save().RateUsWasShowed);

    // Neither request may take a second lock.
    RateApplicationLogic::ShowRateUsWindow();
    player->Tap("Later");
    RateApplicationLogic::ShowRateUsWindow();
    // Interstitials are still held 9 seconds after "Later". The second visit adds two half seconds
    // and the last wait one more, so the hold has to end by about 11.
    player->Wait(9);
    EXPECT_FALSE(AdShower::CanShowInterstitial());
    VisitShipyard();
    EXPECT_FALSE(IsAsking());
    player->Wait(1);
    EXPECT_TRUE(AdShower::CanShowInterstitial());
}

// The flag has to be set within two frames of the component's creation, with no visit to the
// shipyard.
TEST_F(RatingTest, APlayerPastTheTutorialCountsAsAsked) {
    Start(SkipTutorial);
    Make<RateUsShowerAfterUpgrade>();
    player->Frames(2);
    EXPECT_TRUE(GameSaver::Save().RateUsWasShowed);
}

TEST_F(RatingTest, FourStarsLeadToTheStoreAndThreeDoNot) {
    std::vector<std::string> links;
    // The comma expression records the link and then returns false, as a system without a store
    // would, which leads to the log line checked at the end.
    options.application.openUrl = [&](const std::string& url) { return links.push_back(url), false; };
    Start();
    // Both rounds close the window, but only one link may be recorded over the two, so three stars
    // must have added none.
    for (const char* star : {"Star 3", "Star 4"}) {
        RateApplicationLogic::ShowRateUsWindow();
        player->Wait(0.5);
        player->Tap(star);
        player->Tap("Rate");
        player->Wait(0.5);
        EXPECT_FALSE(IsAsking());
    }
    EXPECT_THAT(links, ElementsAre("market://details?id=games.tidehaul"));
    EXPECT_THAT(log, Contains("Nothing on this system opens market://details?id=games.tidehaul"));
}

TEST_F(RatingTest, TheChosenCloudAsksAfterItsCutSceneAndKeepsItsOwnAdvertAway) {
    PayTheChosenCloudWithAdvertsReady();
    // Nothing may appear for 3.3 seconds and the request must come within the next 0.5, so it
    // falls between 3.3 and 3.8 seconds after the cloud's event.
    EXPECT_FALSE(player->WaitUntil([] { return IsAsking() || IsShown(CARD); }, 3.3));
    EXPECT_TRUE(player->WaitUntil(IsAsking, 0.5));
    EXPECT_FALSE(IsShown(CARD));
    EXPECT_THAT(log, Contains("Can't Show Interstitial"));
}

TEST_F(RatingTest, TheChosenCloudAsksNeitherUnderAVideoNorStraightAfterIt) {
    PayTheChosenCloudWithAdvertsReady();
    // The video starts 1 second into the cloud's delay, so that delay would run out while it
    // plays. The request must instead come 3 to 4 seconds after VIDEO_SECONDS have passed.
    player->Wait(1);
    ASSERT_TRUE(AdShower::ShowRV("boost"));
    EXPECT_FALSE(player->WaitUntil(IsAsking, clients::PlaceholderCard::VIDEO_SECONDS + 3));
    EXPECT_FALSE(IsShown(CARD));
    EXPECT_TRUE(player->WaitUntil(IsAsking, 1));
}

TEST_F(RatingTest, TheChosenCloudAsksWhenItOpensAndNotAtLaterStarts) {
    Start(SkipTutorial);
    All<RateUsShowerAfterCloudUnlocked>().at(0)->Object().Require<CloudPack>().Unlock();
    EXPECT_TRUE(player->WaitUntil(IsAsking, 5));
    player->ClearScreen();
    EXPECT_FALSE(IsAsking());
    Boot();
    EXPECT_FALSE(player->WaitUntil(IsAsking, 5));
}

}  // namespace
}  // namespace game
