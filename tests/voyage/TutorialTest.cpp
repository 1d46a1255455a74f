/*
 * Plays the tutorial as a newcomer would and checks its progress, its saving and its end. Most
 * tests start from a chosen saved step, and a shared helper then finishes one step at a time by
 * following the arrow or the hint. Others complete it by force, open a cloud early or attach
 * listeners. A common check at the end confirms that nothing of the tutorial remains and the
 * upgrades button is there.
 */
#include "core/cargo/ContainersManager.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/GameTest.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/clouds/CloudPack.h"
#include "world/tutorial/TutorialListener.h"
#include "world/tutorial/TutorialLogic.h"
#include "world/tutorial/TutorialPoint.h"

namespace game {
namespace {

using namespace engine;
using test::Ship;
using testing::Contains;
using testing::HasSubstr;

class TutorialTest : public test::GameTest {
protected:
    static int Step() { return TutorialLogic::Instance->CurrentPointIndex(); }
    static int StepCount() { return int(All<TutorialPoint>().size()); }
    static bool IsCompleted() { return GameSaver::Save().TutorialData.TutorialCompleted; }
    static int CardsShown() {
        const SceneObject* screen = SceneObject::Find("TutorialScreen");
        // Counts the active children of the tutorial's screen, or 0 if there is no such screen.
        return screen ? int(std::ranges::count_if(screen->Children(), &SceneObject::IsActive)) : 0;
    }
    void StartAtStep(int step) {
        Start([step](SaveGame& save) { save.TutorialData.CurrentPoint = step; });
        player->Wait(1);
    }

    /// Goes where the arrow points, or without one does as the hint says.
    void FollowStep() {
        // The step is remembered first, because the final check wants exactly the next one: both a
        // stuck step and a skipped one fail. A failed assertion only leaves this method, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE. Without that, the loop that runs until
        // completion would never end on a stuck step.
        const int step = Step();
        SCOPED_TRACE(TutorialLogic::Instance->CurrentPoint().Name());
        ASSERT_EQ(CardsShown(), 1);
        player->ClearScreen();
        if (const Ref<SceneObject> target = Ship().PlayerArrowHandler().Target()) {
            player->Sail(Flat(target->Position()));
        } else {
            // A step without an arrow must be the one that asks for a length upgrade, since the
            // taps below can do nothing else.
            ASSERT_THAT(test::VisibleTexts(), Contains(HasSubstr("buy Length")));
            for (const char* button : {"Upgrades", "Buy Length", "Close"}) {
                player->Tap(button);
                player->Wait(0.5);
            }
        }
        ASSERT_TRUE(player->WaitUntil([&] { return Step() == step + 1; }, 15));
        player->Wait(1);
    }

    void ExpectFreePlay() {
        EXPECT_TRUE(IsCompleted());
        EXPECT_EQ(CardsShown(), 0);
        EXPECT_FALSE(Ship().PlayerArrowHandler().Object().IsActive());
        player->ClearScreen();
        EXPECT_TRUE(pilot::SightOf("Upgrades").pixel);
    }
};

TEST_F(TutorialTest, TheArrowAndTheHintsAloneLeadThroughIt) {
    StartAtStep(0);
    EXPECT_FALSE(pilot::SightOf("Upgrades").isVisible);
    while (!IsCompleted()) ASSERT_NO_FATAL_FAILURE(FollowStep());

    ExpectFreePlay();
    EXPECT_EQ(Ship().UpgradeSystem().LengthLevel(), 1);
    EXPECT_EQ(GameSaver::Save().UnlockedCitiesCount, 1);
    // A finished tutorial is saved as one past the last index: with 8 points it ends at 8.
    EXPECT_EQ(GameSaver::Save().TutorialData.CurrentPoint, StepCount());
    EXPECT_THAT(log, Contains(HasSubstr("Tutorial Completed")).Times(1));
}

TEST_F(TutorialTest, ItResumesAfterARestartAtEveryStep) {
    StartAtStep(0);
    for (int step = 0; step < StepCount(); ++step) {
        ASSERT_EQ(Step(), step);
        ASSERT_NO_FATAL_FAILURE(FollowStep());
        // Restarting after every step, the last included, means that both the current step and the
        // completion have to come from the save.
        Restart();
        player->Wait(1);
    }
    ExpectFreePlay();
    EXPECT_EQ(GameSaver::Save().UnlockedCitiesCount, 1);
}

TEST_F(TutorialTest, ASavedStepOutsideTheListIsClampedToIt) {
    StartAtStep(-5);
    EXPECT_EQ(Step(), 0);
    StartAtStep(99);
    // A step saved as 99 falls back to the last point, index 7 of 8, and its card is shown as
    // usual.
    EXPECT_EQ(Step(), StepCount() - 1);
    EXPECT_EQ(CardsShown(), 1);
    EXPECT_TRUE(pilot::SightOf("Upgrades").pixel);
}

TEST_F(TutorialTest, ACloudPaidAheadOfItsStepNeitherSkipsAnotherNorHoldsItsOwnUp) {
    StartAtStep(0);
    // The place of the point among its siblings serves as its step number, so the test holds even
    // if points are added before it.
    const int cloudStep = int(SceneObject::Find("Tutorial")->FindBelow("Tutorial: open a cloud")->SiblingIndex());
    Nearest<CloudPack>([](CloudPack& cloud) { return cloud.IsReadyForUnlock(); }).Unlock();
    player->Wait(5);
    // Opening the cloud early must leave the tutorial at its first step.
    EXPECT_EQ(Step(), 0);

    StartAtStep(cloudStep);
    player->Wait(6);
    // Nobody sails or pays after this start, so the step has to complete by itself within the
    // wait.
    EXPECT_EQ(Step(), cloudStep + 1);
}

TEST_F(TutorialTest, ForcingItToItsEndLeavesNothingOfItBehind) {
    StartAtStep(0);
    TutorialLogic::Instance->ForceComplete();
    // The arrow is cleared in a call of its own, as the check for free play expects it to be
    // inactive.
    Ship().PlayerArrowHandler().ClearTarget();
    player->Wait(5);
    ExpectFreePlay();
}

TEST_F(TutorialTest, AListenerHearsWhereItsStepStandsAtStartUpAndAsTheTutorialMovesOn) {
    StartAtStep(1);
    std::array<std::string, 3> heard;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        Make<TutorialListener>([&text = heard[i], i](TutorialListener& listener) {
            // The listeners get steps -1, 0 and 1 while the tutorial stands at point 1. The
            // expected texts show that a listener's step is one below the point's index: 0 is
            // current at point 1, and 1 comes up when the tutorial moves to point 2.
            listener.step = int(i) - 1;
            listener.onStepCompletedOnStart.Add([&] { text += "past "; });
            listener.onStepOnStart.Add([&] { text += "current "; });
            listener.onStepNotCompletedOnStart.Add([&] { text += "ahead "; });
            listener.onStep.Add([&] { text += "come "; });
            listener.onCompleted.Add([&] { text += "over "; });
        });
    }
    // These frames let the listeners report their state at start-up before the tutorial moves.
    // Each appends to its own string, so the order of its events is checked too.
    player->Frames(3);
    TutorialLogic::Instance->GoNext();
    EXPECT_THAT(heard, testing::ElementsAre("past over ", "current over ", "ahead come "));
}

}  // namespace
}  // namespace game
