/*
 * Plays the real game to see what brings up an interstitial without a press: a ship left idle, a
 * closed map and a paid cloud. The fixture starts past the tutorial with the rating marked as
 * shown, because interstitials are held back without it. Each test then limits the moment the card
 * appears between a wait in which it must not come and one in which it must.
 */
#include "clients/adverts/PlaceholderCard.h"
#include "core/loaders/ResourceLoader.h"
#include "offers/adverts/AdShower.h"
#include "offers/adverts/AdsTimer.h"
#include "offers/adverts/ShowInterstitialOnIdleState.h"
#include "presentation/debug/DebugModeActivator.h"
#include "tests/pilot/GameTest.h"
#include "world/clouds/CloudPack.h"
#include "world/map/GlobalMapLogic.h"

namespace game {
namespace {

using namespace engine;
using test::IsShown;

class InterstitialTriggers : public test::GameTest {
protected:
    static constexpr const char* CARD = clients::PlaceholderCard::BUTTON_NAME;

    InterstitialTriggers() {
        Start([](SaveGame& save) {
            SkipTutorial(save);
            save.RateUsWasShowed = true;
        });
        // Marked as busy before the wait, so that no card comes from idleness while these 15
        // seconds pass.
        Idle().SetIsDoingSomething(true);
        player->Wait(15);
    }

    static ShowInterstitialOnIdleState& Idle() { return Nearest<ShowInterstitialOnIdleState>(); }
    bool CardComesWithin(double seconds) {
        return player->WaitUntil([] { return IsShown(CARD); }, seconds);
    }
};

TEST_F(InterstitialTriggers, AShipLeftIdleGetsOneUnlessItIsBusyMovesOrIsOnTheMap) {
    EXPECT_FALSE(IsShown(CARD)) << "It was busy";
    Idle().SetIsDoingSomething(false);

    GlobalMapLogic& map = *GlobalMapLogic::Instance;
    // Each change of the map comes after 4 seconds, which is less than the countdown of about 5
    // that starts when it closes.
    for (const bool isOpen : {true, false, true}) {
        map.SetMapState(isOpen);
        EXPECT_FALSE(CardComesWithin(4));
    }
    map.SetMapState(false);
    player->Wait(4);
    player->Stick({1, 0});
    EXPECT_FALSE(CardComesWithin(2));

    player->Release();
    // After sailing, the wait is longer than the one after the map: nothing in the first 5
    // seconds, then a card within the next 10.
    EXPECT_FALSE(CardComesWithin(5));
    EXPECT_TRUE(CardComesWithin(10));
    player->Tap(CARD);

    Idle().SetIsDoingSomething(true);
    // Lets the pause between two interstitials run out, so that only the idle countdown decides
    // what follows.
    player->Wait(45);
    Idle().SetIsDoingSomething(false);
    map.SetMapState(true);
    map.SetMapState(false);
    EXPECT_TRUE(CardComesWithin(5.1)) << "Closing the map starts a countdown of its own";
}

TEST_F(InterstitialTriggers, APaidCloudAsksOnceInRealTime) {
    // With game time stopped, a card between 1.4 and 1.6 seconds proves that this delay runs on
    // real time.
    Time::SetScale(0);
    Nearest<CloudPack>([](CloudPack& cloud) { return cloud.IsReadyForUnlock(); })
        .ResourceLoader()
        .OnResourcesLoaded.Raise();
    EXPECT_FALSE(CardComesWithin(1.4));
    EXPECT_TRUE(CardComesWithin(0.2));
}

TEST_F(InterstitialTriggers, TheTestScreenDeliversAVideosResultByHand) {
    std::optional<bool> result;
    AdShower::OnRvClosed->Add([&](bool isRewarded) { result = isRewarded; });
    All<DebugModeActivator>().at(0)->SetScreenState(true);
    player->Frames();
    for (const char* button :
         {"OpenAdTest", "TestInterstitial", "CloseTestInterstitial", "TestVideo", "RewardTestVideo", "CloseAdTest"})
        player->Tap(button);
    EXPECT_EQ(result, true);
    // The hand-made video result also restarts the pause before the next interstitial.
    EXPECT_FALSE(AdsTimer::Instance->IsTimerReady);
}

}  // namespace
}  // namespace game
