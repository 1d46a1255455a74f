/*
 * Runs the tweens forwards, backwards, interrupted and repeated, and compares the object's state
 * with the value that the elapsed share of the duration gives. Most objects come from one fixture
 * helper, which sets a duration of one second and hooks the start and completion events to
 * counters shared by the whole test. Expected values can thus be worked out by hand: half a second
 * is half the way. The later tests cover timed delays, a spline, a widening bar and floating
 * objects, which are made directly.
 */
#include "engine/render/Camera.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/AnchoredTweens.h"
#include "presentation/tweens/ChangeWidthAnimation.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/FillTweens.h"
#include "presentation/tweens/PositionTweens.h"
#include "presentation/tweens/RotationTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "presentation/tweens/SpecialTweens.h"
#include "presentation/tweens/WaterObjectTween.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using namespace engine;

class TweensTest : public test::EngineTest {
protected:
    /// A tween of one second on an image, with its starts and completions counted.
    template <class T>
    T& MakeTween(const std::function<void(T&)>& wire = [](T&) {}) {
        // The element and the image are added before the tween, for tweens that work on them. The
        // duration is assigned after the wiring, so a different one set there would be
        // overwritten.
        T& made = Spawn([&](SceneObject& object) {
                      object.Add<ui::Element>();
                      object.Add<ui::Image>();
                      object.Add<T>(wire)._duration = 1;
                  }).template Require<T>();
        // These are hooked up once the object is made, so a start raised while it was being built
        // would not be counted. With several tweens in a test the counters add up over all of
        // them.
        made.OnStart.Add([this] { ++starts; });
        made.OnComplete.Add([this] { ++completions; });
        return made;
    }
    // From a scale of 1 it grows to 3, so it stands at 2 halfway.
    ChangeScaleTween& MakeTripler() {
        return MakeTween<ChangeScaleTween>([](ChangeScaleTween& tween) { tween._targetScale = Vec3(3); });
    }
    static float ScaleOf(const Component& component) { return component.Object().LocalScale().x; }

    int starts = 0, completions = 0;
};

TEST_F(TweensTest, ANewRunRewindsTheOneUnderWayUnlessThatMayNotBeInterrupted) {
    auto& tween = MakeTripler();
    tween.Execute(true);
    Advance(0.5);
    EXPECT_NEAR(ScaleOf(tween), 2, 0.01);

    tween.Execute(true);
    // No frame passes between the call and this check: the rewind to 1 happens within Execute
    // itself.
    EXPECT_EQ(ScaleOf(tween), 1);

    tween._canBeInterrupted = false;
    // The request to run backwards must be ignored, so the second run goes on to 3. That gives two
    // starts, and one completion because the first run was cut off.
    tween.Execute(false);
    Advance(1.1);
    EXPECT_EQ(ScaleOf(tween), 3);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, StopRewindsOnlyARunThatHasNotFinished) {
    auto& tween = MakeTripler();
    tween.Execute(true);
    Advance(0.5);
    tween.Stop();
    Advance(1);
    // The full second after the stop shows that nothing of the run is left to move the scale
    // again.
    EXPECT_EQ(ScaleOf(tween), 1);
    EXPECT_FALSE(tween.IsCompleted());

    tween.Execute(true);
    Advance(1.1);
    tween.Stop();
    EXPECT_EQ(ScaleOf(tween), 3);
    EXPECT_TRUE(tween.IsCompleted());
}

TEST_F(TweensTest, ABackwardRunSnapsToTheEndValueAndGoesToTheStart) {
    auto& fade = MakeTween<ImageAlphaTween>([](ImageAlphaTween& tween) {
        tween._overrideAlphaAtStart = true;
        tween._endAlpha = 0.6f;
    });
    auto& fill = MakeTween<ImageFillAmountTween>([](ImageFillAmountTween& tween) { tween.TargetValue = 0.6f; });
    auto& slide = MakeTween<MoveAnchoredTween>([](MoveAnchoredTween& tween) { tween._endPosition = {0.6f, 0}; });
    Frames();
    // A backward run goes from 0.6 to 0, whatever the value was before, so each of the three must
    // be at 0.3 halfway.
    for (TweenBase* tween : std::initializer_list<TweenBase*>{&fade, &fill, &slide}) tween->Execute(false);
    Advance(0.5);
    EXPECT_NEAR(fade.Object().Require<ui::Image>().color.a, 0.3, 0.01);
    EXPECT_NEAR(fill.Image().fillAmount, 0.3, 0.01);
    EXPECT_NEAR(slide.Object().LocalPosition().x, 0.3, 0.01);
}

TEST_F(TweensTest, TheTwoLeggedMoveOvershootsAndComesBack) {
    auto& tween = MakeTween<MovePositionBackZTween>();
    tween.Execute({4, 0, 10}, true);
    Advance(0.5);
    // The first leg goes to twice the target's z while x stays at 0; the second brings both to the
    // target. The two legs count as one completion.
    EXPECT_LT(glm::distance(tween.Object().LocalPosition(), Vec3(0, 0, 20)), 0.01);
    Advance(0.6);
    EXPECT_EQ(tween.Object().LocalPosition(), Vec3(4, 0, 10));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, MovesRunSideBySideAndEachCompletes) {
    auto& tween = MakeTween<MovePositionTween>();
    tween.Execute(RIGHT, true);
    // The second move does not cancel the first, unlike a new run of the scale tween, so both
    // completions arrive.
    tween.Execute(UP, true);
    Advance(1.1);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweensTest, EveryRunOfARepeatedShakeShakesItsNumberOfTimes) {
    auto& tween = MakeTween<ShakeRotationTween>([](ShakeRotationTween& shake) { shake._loopCount = 3; });
    // Each shake raises a start but only the last of a run raises a completion: 3 and 1 after the
    // first run, 6 and 2 after the second. A loop count used up by the first run would show in the
    // second.
    for (int run = 1; run <= 2; ++run) {
        tween.Execute(true);
        Advance(6);
        EXPECT_EQ(starts, 3 * run);
        EXPECT_EQ(completions, run);
    }
}

TEST_F(TweensTest, TheEndlessShakeRestsThenPunchesUntilStopped) {
    // With a delay and a duration of one second each, the object is still at rest after 2.5
    // seconds and turned by the full strength of 20 after 3.5.
    auto& effect = MakeTween<ShakeRotationEffect>([](ShakeRotationEffect& shake) {
        shake._delay = 1;
        shake._strength = {0, 0, 20};
    });
    const auto turn = [&] { return Angle(effect.Object().LocalRotation(), NO_ROTATION); };
    effect.Execute(true);
    Advance(2.5);
    EXPECT_NEAR(turn(), 0, 0.1);
    Advance(1);
    EXPECT_NEAR(turn(), 20, 0.5);
    effect.Stop();
    // The stop comes at the height of a punch and must turn the object back at once, without
    // counting as a completion.
    EXPECT_NEAR(turn(), 0, 0.1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, ShowAndHideAnimateOnlyAChangeAndAnInterruptedHideNeverDeactivates) {
    auto& enabler = Make<EnableObjectByScaleTween>([](EnableObjectByScaleTween& tween) { tween._duration = 1; });
    enabler.OnStarted.Add([this] { ++starts; });
    // The object is already shown, so there is nothing to animate and no start may be raised.
    enabler.EnableObject();
    EXPECT_EQ(starts, 0);

    enabler.DisableObject();
    Advance(0.5);
    enabler.EnableObject();
    // The hide would have ended half a second into this wait. Its end must not switch off the
    // object that has been shown again.
    Advance(2);
    EXPECT_TRUE(enabler.Object().IsActive());
    EXPECT_EQ(ScaleOf(enabler), 1);

    // The hide is asked for again at every check, and must not begin anew each time or it would
    // never end within 1.1 seconds. The starts are then three: a hide, a show and this hide.
    EXPECT_TRUE(AdvanceUntil([&] { return enabler.DisableObject(), !enabler.Object().IsActive(); }, 1.1));
    EXPECT_EQ(starts, 3);
}

TEST_F(TweensTest, AShowOrHideTakenBackInTheSameFrameLeavesTheObjectAsItWas) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        auto& enabler = Make<EnableObjectByScaleTween>([shown](EnableObjectByScaleTween& tween) {
            tween._duration = 1;
            tween._targetScale = Vec3(2);
            tween.Object().SetActive(shown).SetLocalScale(Vec3(shown ? 2 : 0));
        });
        // Both requests come before any frame, so the second must cancel the first entirely. Every
        // frame is checked, since a flicker in between would not show in the final state.
        enabler.SetShown(!shown);
        enabler.SetShown(shown);
        for (int frame = 0; frame < 80; ++frame) {
            Frames();
            ASSERT_EQ(ScaleOf(enabler), shown ? 2 : 0) << frame;
        }
        EXPECT_EQ(enabler.Object().IsActive(), shown);
    }
}

TEST_F(TweensTest, AMoveInThatAlsoPlaysOnEnableLeavesNoSecondMoveBehind) {
    auto& mover = Make<EnableObjectByMovingTween>([](EnableObjectByMovingTween& tween) {
        tween._duration = 1;
        tween._endPosition = RIGHT;
        // Moving in an inactive object also enables it, and that asks for a move of its own. Only
        // one of the two may run to its end, hence the single completion.
        tween._playOnEnable = true;
        tween.Object().SetActive(false);
    });
    mover.OnCompleted.Add([this] { ++completions; });
    mover.Move(true);
    Advance(1.1);
    EXPECT_EQ(mover.Object().LocalPosition(), RIGHT);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, ADelayStartedAgainEndsOnceAndLater) {
    auto& delay = Make<DelayTween>([](DelayTween& tween) { tween._duration = 1; });
    delay.OnTimeEnd.Add([this] { ++completions; });
    delay.StartTimer();
    Advance(0.6);
    delay.StartTimer();
    // This is 1.2 seconds after the first start, when the first delay would have ended, but 0.6
    // after the second. The only end is due at 1.6.
    Advance(0.6);
    EXPECT_EQ(completions, 0);
    Advance(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, DecorSwellsThenVanishes) {
    auto& tween = Make<DisableDecorTween>();
    // It is the child that swells and shrinks, while the tween's own object is switched off at the
    // end.
    const SceneObject& tree = tween.Object().AddChild("Tree");
    tween.Disable();
    Advance(0.42);
    EXPECT_NEAR(tree.LocalScale().x, 1.4, 0.01);
    Advance(0.5);
    EXPECT_EQ(tree.LocalScale(), Vec3(0));
    EXPECT_FALSE(tween.Object().IsActive());
}

TEST_F(TweensTest, ATravellerFollowsItsSplineAndRefusesToStartWhileInactive) {
    auto& tween = Make<MoveTransformSplineTween>([](MoveTransformSplineTween& move) {
        // The spline is 100 long and takes two seconds, so the boat is near 50 after one, with its
        // bow along the line.
        move.spline = Make<Spline>([](Spline& spline) { spline.nodes = {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}; });
        move.duration = 2;
        move.disableOnComplete = true;
        move.Object().SetName("Boat");
    });
    tween.Execute();
    Advance(1);
    EXPECT_NEAR(tween.Object().LocalPosition().x, 50, 2);
    EXPECT_NEAR(tween.Object().Forward().x, 1, 0.01);
    Advance(1.1);
    // The finished run has switched the object off, so a new one is refused with a logged error.
    tween.Execute();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Try play coroutine in disabled object 'Boat'"));
}

TEST_F(TweensTest, ABarWidensSteadilyAndHoldsWhilePaused) {
    auto& rect = Make<ui::Element>().SetSize({100, 20});
    auto& bar = Make<ChangeWidthAnimation>();
    bar._rect = rect;
    bar._animationTime = 1;
    bar.SetTarget(200);
    bar.Play();
    Advance(0.5);
    bar.Pause();
    Advance(1);
    // Half of the way from 100 to 200 is 150, and the paused second adds nothing. The 0.55 seconds
    // after it bring the running time to 1.05, just past the end, so the width is exactly 200.
    EXPECT_NEAR(rect.Size().x, 150, 3);
    bar.Play();
    Advance(0.55);
    EXPECT_EQ(rect.Size(), Vec2(200, 20));
    EXPECT_TRUE(bar.IsCompleted());
}

TEST_F(TweensTest, AFloatingObjectBobsOnlyWhileItIsSeen) {
    auto& camera = Make<Camera>();
    SceneObject& buoy = Spawn([](SceneObject& object) {
        object.SetLocalPosition({0, 5, 50});
        object.Add<MeshRenderer>().mesh = MakeAsset(Mesh{});
        object.Add<WaterObjectTween>().offsetMaxPosition = 2;
    });
    Advance(2);
    EXPECT_NEAR(buoy.Position().y, 7, 0.01);
    // Far to the side the camera no longer sees the buoy, which must stay at the height it had: 5
    // plus the offset of 2.
    camera.Object().SetPosition(RIGHT * 5000.f);
    Advance(1);
    EXPECT_NEAR(buoy.Position().y, 7, 0.01);
}

TEST_F(TweensTest, AFloatingObjectInViewForAMonthStillMovesOnEveryFrame) {
    Make<Camera>();
    SceneObject& buoy = Spawn([](SceneObject& object) {
        object.SetLocalPosition({0, 5, 50});
        object.Add<MeshRenderer>().mesh = MakeAsset(Mesh{});
        auto& floating = object.Add<WaterObjectTween>();
        // Equal bounds leave a single possible value, so the size of the movement does not vary
        // between runs.
        floating.offsetMinPosition = floating.offsetMaxPosition = 0.4f;
        floating.offsetMinRotation = floating.offsetMaxRotation = 6;
    });
    const auto stillFrames = [&] {
        int still = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 position = buoy.Position(), angles = buoy.LocalEulerAngles();
            Frames();
            // A frame counts as still only if neither the position nor the angles changed at all,
            // compared exactly.
            still += buoy.Position() == position && buoy.LocalEulerAngles() == angles;
        }
        return still;
    };
    Advance(60);
    EXPECT_EQ(stillFrames(), 0) << "after a minute";

    // Long frames, to be there soon.
    constexpr double MONTH = 30 * 86'400;
    // A month is 2,592,000 seconds, so each of the 120 frames has to cover 21,600 of them.
    Time::SetScale(float(MONTH / 120 / FRAME));
    Frames(120);
    // The frames looked at next must be of normal length. A single-precision clock would by then
    // advance in steps of a quarter of a second, and a movement computed from it would stand still
    // on most frames.
    Time::SetScale(1);
    ASSERT_GT(Time::Now(), MONTH);
    EXPECT_EQ(stillFrames(), 0) << "after a month";
}

}  // namespace
}  // namespace game
