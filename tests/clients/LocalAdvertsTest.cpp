/*
 * Plays rewarded videos on the local advert client and checks what the game notices of them: its
 * clock and touches are held, and the reward arrives on a thread other than the game's. One test
 * separates watched time from time in the background, the other feeds long frames.
 */
#include <thread>

#include "clients/adverts/LocalAdverts.h"
#include "clients/adverts/PlaceholderCard.h"
#include "clients/dialogs/DialogKit.h"
#include "tests/support/Screens.h"
#include "tests/support/TestEngine.h"

namespace clients {
namespace {

using namespace engine;

using LocalAdverts = test::EngineTest;

TEST_F(LocalAdverts, AVideoHoldsTheGameStillTakesItsTouchesAndPaysFromAnotherThread) {
    int presses = 0;
    Spawn([&](SceneObject& screen) {
        dialog::MakeCanvas(screen, 0);
        dialog::AddButton(screen, "Below", "", WHITE).button.OnClick.Add([&] { ++presses; });
    });
    // A scale other than 1 shows that the video's end brings back the former scale instead of a
    // fixed one.
    Time::SetScale(2);
    LocalAdMob client;
    std::optional<std::thread::id> paidOn;
    const auto video =
        client.CreateAd(AdFormat::Rewarded, "unit", {.rewardEarned = [&] { paidOn = std::this_thread::get_id(); }});
    video->Load({});
    ASSERT_TRUE(AdvanceUntil([&] { return video->IsLoaded(); }));

    video->Show();
    const double shownAt = Time::Now();
    TapAt(test::CenterOf("Below"));
    Away(60);
    // Stops 0.2 seconds short of the end. The next 0.4 seconds carry it 0.2 past, so the reward
    // must fall between the two checks.
    Advance(PlaceholderCard::VIDEO_SECONDS - 0.2);
    EXPECT_FALSE(paidOn) << "Time in the background is not watching";
    EXPECT_EQ(Time::Now(), shownAt);
    EXPECT_EQ(presses, 0);

    Advance(0.4);
    EXPECT_NE(paidOn.value(), std::this_thread::get_id());
    EXPECT_EQ(Time::Scale(), 2);
    TapAt(test::CenterOf("Below"));
    EXPECT_EQ(presses, 1);
}

TEST_F(LocalAdverts, AVideoCountsDownInRealTimeThoughItsFramesAreSlow) {
    LocalAdMob client;
    bool isPaid = false;
    const auto video = client.CreateAd(AdFormat::Rewarded, "unit", {.rewardEarned = [&] { isPaid = true; }});
    video->Load({});
    ASSERT_TRUE(AdvanceUntil([&] { return video->IsLoaded(); }));

    video->Show();
    constexpr double SLOW_FRAME = 0.5;
    // Runs one second longer than the video, in half-second steps. A countdown that credited each
    // frame with much less than its real length would not be over by then.
    for (double shown = 0; shown < PlaceholderCard::VIDEO_SECONDS + 2 * SLOW_FRAME; shown += SLOW_FRAME) {
        run->Tick(SLOW_FRAME);
    }
    Frames(2);
    EXPECT_TRUE(isPaid);
}

}  // namespace
}  // namespace clients
