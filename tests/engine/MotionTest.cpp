/*
 * Checks the code that turns time into movement: axis conventions, eases, tweens, curves, splines
 * and animation clips. Pure functions are held against known values, and the eases also against
 * StandardEase, a separate double-precision reference. Tweens and clips run on spawned objects: a
 * test sets one up, moves the clock with Advance and then reads the pose or the cues that were
 * called.
 */
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Spline.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

// The allowance is a distance between whole vectors, so it is in units for positions and in
// degrees for Euler angles.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 2e-3f;
}

using MotionTest = test::EngineTest;

TEST(SpaceTest, IsLeftHandedWithEulerAnglesAppliedZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * FORWARD, IsNear(RIGHT));
    EXPECT_THAT(Euler(90, 0, 0) * FORWARD, IsNear(-UP));
    // RIGHT goes to UP by the turn about Z, on to FORWARD by X and back to RIGHT by Y. Turning in
    // the opposite order would give -RIGHT.
    EXPECT_THAT(Euler(90, 90, 90) * RIGHT, IsNear(RIGHT));
    // Angles come back between 0 and 360, so -20 is read as 340.
    EXPECT_THAT(EulerAngles(Euler(-20, 130, 45)), IsNear(Vec3(340, 130, 45)));
    EXPECT_THAT(LookRotation({1, 0, 0}) * RIGHT, IsNear(-FORWARD));
    // Looking along UP is the degenerate case, as crossing UP with itself gives no sideways axis.
    EXPECT_THAT(LookRotation(UP) * FORWARD, IsNear(UP));
}

TEST(EaseTest, EveryEaseIsContinuousFromZeroToOne) {
    // The loop counts through the enumerators, so an ease added after InOutFlash is not covered
    // until this bound moves.
    for (int ease = 0; ease <= int(Ease::InOutFlash); ++ease) {
        for (int step = 0; step < 2000; ++step) {
            // Samples a two-thousandth apart may differ by 0.04 at most, which leaves room for
            // steep eases but not for a jump.
            ASSERT_NEAR(Eased(Ease(ease), float(step) / 2000), Eased(Ease(ease), float(step + 1) / 2000), 0.04)
                << ease << " at " << step;
        }
    }
    // At halfway InCubic is 0.5 cubed, 0.125, and OutQuint is 1 - 0.5^5, 0.96875. Unset gives
    // 0.75, the same as OutQuad.
    const std::pair<Ease, float> halfway[]{{Ease::Unset, 0.75f},       {Ease::InCubic, 0.125f},
                                           {Ease::OutQuint, 0.96875f}, {Ease::InOutExpo, 0.5f},
                                           {Ease::OutBack, 1.0877f},   {Ease::OutBounce, 0.7656f}};
    for (const auto& [ease, value] : halfway) EXPECT_NEAR(Eased(ease, 0.5f), value, 1e-3) << int(ease);
}

/// The usual closed forms of the eases, worked out in double precision.
double StandardEase(Ease ease, double x) {
    constexpr double PI_D = 3.14159265358979323846;
    constexpr double BACK = 1.70158, BACK_IN_OUT = BACK * 1.525;
    // Four parabolas that meet at height 1: 7.5625 is 2.75 squared, so the first reaches 1 at t =
    // 1/2.75. At t = 0.5 the second applies and gives 0.015625 + 0.75 = 0.765625.
    const auto outBounce = [](double t) {
        constexpr double N = 7.5625, D = 2.75;
        if (t < 1 / D) return N * t * t;
        if (t < 2 / D) return N * (t - 1.5 / D) * (t - 1.5 / D) + 0.75;
        if (t < 2.5 / D) return N * (t - 2.25 / D) * (t - 2.25 / D) + 0.9375;
        return N * (t - 2.625 / D) * (t - 2.625 / D) + 0.984375;
    };
    const bool firstHalf = x < 0.5;
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(x * PI_D / 2);
        case Ease::OutSine: return std::sin(x * PI_D / 2);
        case Ease::InOutSine: return -(std::cos(PI_D * x) - 1) / 2;
        case Ease::InQuad: return x * x;
        case Ease::OutQuad: return 1 - (1 - x) * (1 - x);
        case Ease::InOutQuad: return firstHalf ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2;
        case Ease::InCubic: return x * x * x;
        case Ease::OutCubic: return 1 - std::pow(1 - x, 3);
        case Ease::InOutCubic: return firstHalf ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
        case Ease::InQuart: return std::pow(x, 4);
        case Ease::OutQuart: return 1 - std::pow(1 - x, 4);
        case Ease::InOutQuart: return firstHalf ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2;
        case Ease::InQuint: return std::pow(x, 5);
        case Ease::OutQuint: return 1 - std::pow(1 - x, 5);
        case Ease::InOutQuint: return firstHalf ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2;
        case Ease::InExpo: return std::pow(2, 10 * x - 10);
        case Ease::OutExpo: return 1 - std::pow(2, -10 * x);
        case Ease::InOutExpo: return firstHalf ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - x * x);
        case Ease::OutCirc: return std::sqrt(1 - (x - 1) * (x - 1));
        case Ease::InOutCirc:
            return firstHalf ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
        case Ease::InElastic: return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * 2 * PI_D / 3);
        case Ease::OutElastic: return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * 2 * PI_D / 3) + 1;
        case Ease::InOutElastic: {
            // Both halves share this oscillation; only the factor before it changes, growing up to
            // halfway and fading after it.
            const double swing = std::sin((20 * x - 11.125) * 2 * PI_D / 4.5);
            return firstHalf ? -(std::pow(2, 20 * x - 10) * swing) / 2 : std::pow(2, -20 * x + 10) * swing / 2 + 1;
        }
        case Ease::InBack: return (BACK + 1) * x * x * x - BACK * x * x;
        // At 0.5 this is 1 - 0.3377 + 0.4254 = 1.0877, already past the end value, to which it
        // then returns.
        case Ease::OutBack: return 1 + (BACK + 1) * std::pow(x - 1, 3) + BACK * std::pow(x - 1, 2);
        case Ease::InOutBack:
            return firstHalf ? std::pow(2 * x, 2) * ((BACK_IN_OUT + 1) * 2 * x - BACK_IN_OUT) / 2
                             : (std::pow(2 * x - 2, 2) * ((BACK_IN_OUT + 1) * (x * 2 - 2) + BACK_IN_OUT) + 2) / 2;
        case Ease::InBounce: return 1 - outBounce(1 - x);
        case Ease::OutBounce: return outBounce(x);
        case Ease::InOutBounce: return firstHalf ? (1 - outBounce(1 - 2 * x)) / 2 : (1 + outBounce(2 * x - 1)) / 2;
        // Not a number fails every comparison, so an ease without a case above cannot pass
        // unnoticed.
        default: return std::nan("");
    }
}

TEST(EaseTest, EveryCurvedEaseIsItsStandardForm) {
    // This relies on the enumerators from InSine to InOutBounce being consecutive and each having
    // a case in StandardEase.
    for (int ease = int(Ease::InSine); ease <= int(Ease::InOutBounce); ++ease) {
        double worst = 0, where = 0;
        // Both ends are left out because some closed forms miss them: InExpo gives 2^-10 at 0, not
        // 0.
        for (int step = 1; step < 4000; ++step) {
            const double x = double(step) / 4000;
            // The reference gets x rounded to float as well, so that only the ease is measured and
            // not the rounding of its input.
            const double off = std::abs(Eased(Ease(ease), float(x)) - StandardEase(Ease(ease), double(float(x))));
            // Negated so that a NaN also counts as worse; with an ease unknown to StandardEase
            // each sample is NaN, and the check below fails.
            if (!(off <= worst)) worst = off, where = x;
        }
        EXPECT_LT(worst, 2e-6) << "ease " << ease << " at " << where;
    }
}

TEST_F(MotionTest, ATweenStartsFromWhenItWasMadeRewindsThereRunsWhileInactiveAndDiesWithItsTarget) {
    SceneObject& object = Spawn().SetActive(false);
    int completions = 0;
    const Tween move = tween::LocalMove(object, {8, 0, 0}, 1).OnComplete(this, [&] { ++completions; });
    // The move must not become the start: halfway from 0 to 8 with the default ease is 0.75 * 8 =
    // 6.
    object.SetLocalPosition({100, 0, 0});
    Advance(0.5);
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(6, 0, 0)));
    // Rewinding also stops the tween, so two more seconds change nothing until Play.
    move.Rewind();
    Advance(2);
    EXPECT_EQ(object.LocalPosition(), Vec3(0));

    move.Play();
    Advance(1.1);
    // By now the tween has finished, and rewinding a finished one leaves the object at its end.
    move.Rewind();
    EXPECT_EQ(object.LocalPosition(), Vec3(8, 0, 0));

    // However little it has run: here not at all, after its target was moved in the frame it was made.
    const Tween back = tween::LocalMove(object, Vec3(0), 1);
    object.SetLocalPosition({5, 0, 0});
    back.Rewind();
    EXPECT_EQ(object.LocalPosition(), Vec3(8, 0, 0));
    // Once rewound, it has nothing more to undo until it moves again.
    object.SetLocalPosition({5, 0, 0});
    back.Rewind();
    EXPECT_EQ(object.LocalPosition(), Vec3(5, 0, 0));

    const Tween doomed = tween::Scale(object, Vec3(2), 1).OnComplete(this, [&] { ++completions; });
    // The target goes before the tween can finish, so its callback is not called and the count
    // stays at the one from the first move.
    object.Destroy();
    Advance(2);
    EXPECT_FALSE(doomed.IsPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, LoopsRestartSwingBackOrAddUp) {
    const std::tuple<LoopType, float, float> cases[]{
        {LoopType::Restart, 0.25f, 1}, {LoopType::Yoyo, 0.75f, 0}, {LoopType::Incremental, 1.25f, 2}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        SceneObject& object = Spawn();
        // The delay counts once, before the first loop, so 1.75 seconds lie a quarter into the
        // second loop and all is over at 2.5.
        tween::LocalMove(object, RIGHT, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, type);
        Advance(1.75);
        EXPECT_NEAR(object.LocalPosition().x, inSecondLoop, 1e-3);
        Advance(1);
        EXPECT_EQ(object.LocalPosition().x, atEnd);
    }
}

TEST_F(MotionTest, PunchesAndShakesEndWhereTheyBeganAlsoInASequence) {
    SceneObject& object = Spawn().SetLocalPosition({1, 2, 3});
    tween::Shake(object, tween::Channel::Position, 1.2f, {});
    // The punch begins at 0.5 seconds: at 0.4 the scale is still exactly 1, at 0.55 the punch is
    // under way, and at 1.55 both the shake and the sequence are over.
    Tween::Sequence(object,
                    {tween::Interval(object, 0.5f), tween::Punch(object, tween::Channel::Scale, Vec3(1), 0.5f, 3, 1)});
    Advance(0.4);
    EXPECT_NE(object.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    Advance(0.15);
    EXPECT_GT(object.LocalScale().x, 1.2f);
    Advance(1);
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1)));
}

TEST_F(MotionTest, CurvesWrapAndSplinesPassThroughTheirNodes) {
    Curve curve = Curve::Linear(1, 10, 3, 20);
    // The line climbs 5 for each unit of time, so half a unit after its start it is at 12.5. Past
    // the last key it holds 20 by default.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 20);
    curve.wrap = Curve::Wrap::PingPong;
    // Half a unit past the end at 3 is folded back to 2.5, where the line is at 17.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 17.5f);
    // A clock's time, a year on, is wrapped before it becomes a float.
    constexpr double YEAR = 365 * 86'400;
    // A year is a whole number of periods, both of 4 seconds there and back and of 2 seconds
    // looped, so the results match those near zero. A float of that size has steps of 2 and would
    // lose the half second.
    EXPECT_FLOAT_EQ(curve.Evaluate(YEAR + 3.5), 17.5f);
    curve.wrap = Curve::Wrap::Loop;
    EXPECT_FLOAT_EQ(curve.Evaluate(YEAR + 1.5), 12.5f);

    auto& spline = Make<Spline>();
    spline.nodes = {{0, 0, 0}, {0, 0, 10}, {0, 0, 40}};
    EXPECT_THAT(spline.At(1).location, IsNear(Vec3(0, 0, 10)));
    EXPECT_NEAR(spline.Length(), 40, 0.01);
    // Distance is not the node parameter: 25 along the path is halfway through the second, longer
    // stretch, where At would take 1.5.
    EXPECT_NEAR(spline.AtDistance(25).location.z, 25, 0.1);
}

TEST_F(MotionTest, AClipCallsEachCueOnceAndATriggerInterruptsABool) {
    std::string played;
    auto& animator = Make<Animator>();
    animator.clips = {
        {.name = "Shake", .length = 0.4f, .loops = true, .cues = {{0.1f, [&] { played += "s"; }}}},
        {.name = "Open", .length = 1, .cues = {{0, [&] { played += "<"; }}, {1, [&] { played += ">"; }}}}};
    animator.SetBool("Shake", true);
    // The looping clip passes its cue at 0.1 and again at 0.5, which makes two calls; the third
    // would be due at 0.9.
    Advance(0.7);
    animator.SetTrigger("Open");
    animator.SetBool("Shake", false);
    Advance(3);
    // The cues at the very start and the very end of Open are each called once, and no further "s"
    // follows, since the bool was cleared while Open played.
    EXPECT_EQ(played, "ss<>");
}

}  // namespace
}  // namespace engine
