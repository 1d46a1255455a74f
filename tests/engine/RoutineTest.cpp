/*
 * Checks when coroutines and delayed calls that hang on a component resume and what ends them. The
 * probe turns their steps into journal lines such as "a.1"; a test runs frames or seconds, then
 * compares the lines in order. Take() empties the journal, so a comparison sees only what came
 * since the last one.
 */
#include "tests/engine/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoutineTest : public ProbeTest {
protected:
    // The member initializer has already added the probe here. One frame lets its start-up hooks
    // come, and Take() drops them from the journal.
    RoutineTest() {
        Frames();
        Take();
    }

    Routine Steps(int count) {
        for (int step = 0; step < count; ++step) {
            probe.Note(std::to_string(step));
            co_await Component::Until([] { return true; });
        }
    }

    Routine Nested() {
        co_await Steps(0);
        co_await Steps(2);
        probe.Note("Back");
    }

    // Both parameters are values, since they must live in the coroutine's frame; references to a
    // caller's temporaries would dangle after the wait.
    Routine Sleep(Awaitable wait, std::string name) {
        co_await wait;
        probe.Note(name);
    }

    Probe& probe = AddProbe(Spawn(), "a");
};

// Steps(0) never waits, so it has ended when Run returns and its handle is unset. Nested notes 0
// within Run, 1 in the next frame, and Back in the frame that ends the loop.
TEST_F(RoutineTest, RunsAtOnceAndEveryWaitSuspendsWhileTheHandleStaysSet) {
    EXPECT_FALSE(probe.Run(Steps(0)));
    const RoutineHandle handle = probe.Run(Nested());
    EXPECT_THAT(Take(), ElementsAre("a.0"));
    Frames();
    EXPECT_THAT(Take(), ElementsAre("a.1"));
    Frames();
    EXPECT_THAT(Take(), ElementsAre("a.Back"));
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivationAndDoesNotStartWhileInactive) {
    probe.Run(Steps(9));
    probe.SetEnabled(false);
    Frames();
    probe.Object().SetActive(false);
    EXPECT_FALSE(probe.Run(Steps(9)));
    probe.Object().SetActive(true);
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("a.0", "a.Disabled", "a.1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive")));
}

// The ending runs inside Note("1"), in the middle of the routine's own step, a frame after Run has
// set the handle.
TEST_F(RoutineTest, EndsAtItsNextWaitWhenItStopsItselfOrThrows) {
    RoutineHandle handle;
    const std::vector<std::function<void()>> endings{[&] { handle.Stop(); },
                                                     [&] { probe.Object().SetActive(false).SetActive(true); },
                                                     [] { throw std::runtime_error("broken"); }};
    for (const auto& ending : endings) {
        probe.on["1"] = ending;
        handle = probe.Run(Nested());
        Frames(4);
        EXPECT_THAT(Take(), testing::AllOf(testing::Contains("a.1"), testing::Not(testing::Contains("a.Back"))));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(RoutineTest, OnlyRealSecondsPassWhileTimeStandsStill) {
    probe.Run(Sleep(Component::Seconds(1), "Game"));
    probe.Run(Sleep(Component::RealSeconds(1), "Real"));
    Time::SetScale(0);
    Advance(1.1);
    EXPECT_THAT(Take(), ElementsAre("a.Real"));
    Time::SetScale(1);
    // Scaled time now stands at 0.9 of the 1 second, as the 1.1 spent at scale 0 added nothing;
    // the next 0.2 completes it.
    Advance(0.9);
    EXPECT_THAT(Take(), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(Take(), ElementsAre("a.Game"));
}

TEST_F(RoutineTest, ADelayedCallSurvivesDeactivationAndDiesWithItsComponent) {
    probe.After(0.5f, [&] { journal.emplace_back("soon"); });
    probe.After(2, [&] { journal.emplace_back("late"); });
    probe.Object().SetActive(false);
    Advance(1);
    probe.Destroy();
    Advance(2);
    EXPECT_THAT(Take(), ElementsAre("a.Disabled", "soon", "a.Destroyed"));
}

TEST_F(RoutineTest, ASetUpCutShortBeginsAgainUntilItHasOnceFinished) {
    probe.RunToCompletion([this] { return Sleep(Component::Seconds(1), "Done"); });
    // The first 0.5 is cut off and lost, the next 1.5 completes a fresh second, and the last 1.5
    // must not bring another "Done".
    for (const double seconds : {0.5, 1.5, 1.5}) {
        Advance(seconds);
        probe.Object().SetActive(false).SetActive(true);
    }
    EXPECT_EQ(std::ranges::count(Take(), "a.Done"), 1);
}

// A requires-expression turns a rejected call into false instead of a compile error, so the
// refusal itself can be asserted.
template <class Condition>
constexpr bool CAN_WAIT_ON = requires(Condition condition) {
    Component::Until(condition);
};

TEST(WaitTest, AConditionThatHoldsWhatMustBeDestroyedDoesNotCompile) {
    const std::string text;
    const auto byReference = [&text] { return text.empty(); };
    const auto byValue = [text] { return text.empty(); };
    static_assert(CAN_WAIT_ON<decltype(byReference)>);
    static_assert(CAN_WAIT_ON<bool (*)()>);
    static_assert(!CAN_WAIT_ON<decltype(byValue)>);
    EXPECT_TRUE(byReference() && byValue());
}

}  // namespace
}  // namespace engine
