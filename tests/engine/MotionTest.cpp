#include "engine/animation/Animation.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Spline.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 2e-3f;
}

using MotionTest = test::EngineTest;

TEST(SpaceTest, IsLeftHandedWithEulerAnglesAppliedZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * FORWARD, IsNear(RIGHT));
    EXPECT_THAT(Euler(90, 0, 0) * FORWARD, IsNear(-UP));
    EXPECT_THAT(Euler(90, 90, 90) * RIGHT, IsNear(RIGHT));
    EXPECT_THAT(EulerAngles(Euler(-20, 130, 45)), IsNear(Vec3(340, 130, 45)));
    EXPECT_THAT(LookRotation({1, 0, 0}) * RIGHT, IsNear(-FORWARD));
    EXPECT_THAT(LookRotation(UP) * FORWARD, IsNear(UP));
}

TEST(EaseTest, EveryEaseIsContinuousFromZeroToOne) {
    for (int ease = 0; ease <= int(Ease::InOutFlash); ++ease) {
        for (int step = 0; step < 2000; ++step) {
            ASSERT_NEAR(Eased(Ease(ease), float(step) / 2000), Eased(Ease(ease), float(step + 1) / 2000), 0.04)
                << ease << " at " << step;
        }
    }
    const std::pair<Ease, float> halfway[]{{Ease::Unset, 0.75f},       {Ease::InCubic, 0.125f},
                                           {Ease::OutQuint, 0.96875f}, {Ease::InOutExpo, 0.5f},
                                           {Ease::OutBack, 1.0877f},   {Ease::OutBounce, 0.7656f}};
    for (const auto& [ease, value] : halfway) EXPECT_NEAR(Eased(ease, 0.5f), value, 1e-3) << int(ease);
}

TEST_F(MotionTest, ATweenStartsFromWhenItWasMadeRunsWhileInactiveAndDiesWithItsTarget) {
    SceneObject& object = Spawn().SetActive(false);
    int completions = 0;
    const Tween move = tween::LocalMove(object, {8, 0, 0}, 1).OnComplete(this, [&] { ++completions; });
    object.SetLocalPosition({100, 0, 0});
    Advance(0.5);
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(6, 0, 0)));
    move.Rewind();
    Advance(2);
    EXPECT_EQ(object.LocalPosition(), Vec3(0));

    move.Play();
    Advance(1.1);
    move.Rewind();
    EXPECT_EQ(object.LocalPosition(), Vec3(8, 0, 0));

    const Tween doomed = tween::Scale(object, Vec3(2), 1).OnComplete(this, [&] { ++completions; });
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
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 20);
    curve.wrap = Curve::Wrap::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 17.5f);

    auto& spline = Make<Spline>();
    spline.nodes = {{0, 0, 0}, {0, 0, 10}, {0, 0, 40}};
    EXPECT_THAT(spline.At(1).location, IsNear(Vec3(0, 0, 10)));
    EXPECT_NEAR(spline.Length(), 40, 0.01);
    EXPECT_NEAR(spline.AtDistance(25).location.z, 25, 0.1);
}

TEST_F(MotionTest, AClipCallsEachCueOnceAndATriggerInterruptsABool) {
    std::string played;
    auto& animator = Make<Animator>();
    animator.clips = {
        {.name = "Shake", .length = 0.4f, .loops = true, .cues = {{0.1f, [&] { played += "s"; }}}},
        {.name = "Open", .length = 1, .cues = {{0, [&] { played += "<"; }}, {1, [&] { played += ">"; }}}}};
    animator.SetBool("Shake", true);
    Advance(0.7);
    animator.SetTrigger("Open");
    animator.SetBool("Shake", false);
    Advance(3);
    EXPECT_EQ(played, "ss<>");
}

}  // namespace
}  // namespace engine
