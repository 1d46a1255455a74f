/*
 * Builds small screen components by hand, wires their fields to one another and drives them
 * through simulated time. Graphics and one-second tweens come from the fixture's helpers, so the
 * expected values follow from the seconds advanced. Several tests make a second request while the
 * first is still being served, and check which of the two wins.
 */
#include "core/startup/GameStateController.h"
#include "presentation/behaviours/LegacyAnimationController.h"
#include "presentation/behaviours/SimpleTimer.h"
#include "presentation/screen/AbstractButton.h"
#include "presentation/screen/BlackScreeenBehaviour.h"
#include "presentation/screen/Healthbar.h"
#include "presentation/screen/InternetCheckWindow.h"
#include "presentation/screen/TimerViews.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/FillTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "ship/health/HealthSystem.h"
#include "tests/support/TestEngine.h"

namespace game {
namespace {

using namespace engine;

class ScreenComponentsTest : public test::EngineTest {
protected:
    template <class Graphic>
    static Graphic& MakeGraphic() {
        // The graphic is added to the object of a new element, so each call yields a graphic on an
        // object of its own.
        return Make<ui::Element>().Object().template Add<Graphic>();
    }
    /// Of one second.
    static ImageAlphaTween& AddFade(ui::Image& image, float toAlpha) {
        return image.Object().Add<ImageAlphaTween>([&](ImageAlphaTween& fade) {
            fade._duration = 1;
            fade._endAlpha = toAlpha;
        });
    }
    /// Of one second.
    static ImageFillAmountTween& AddFill(ui::Image& image) {
        return image.Object().Add<ImageFillAmountTween>([](ImageFillAmountTween& fill) { fill._duration = 1; });
    }
};

// The hits of 20, 40 and 40 take the health from 100 to 80, 40 and 0. The bar must appear with the
// first and go with the last, both at once and without waiting for a frame.
TEST_F(ScreenComponentsTest, AHealthBarShowsOnlyWhileItsShipIsDamagedAndAfloat) {
    auto& health = Make<HealthSystem>([](HealthSystem& system) { system._maxHealth = 100; });
    auto& enabler = Make<EnableObjectByScaleTween>();
    auto &main = MakeGraphic<ui::Image>(), &back = MakeGraphic<ui::Image>();
    Make<Healthbar>([&](Healthbar& bar) {
        bar._healthSystem = health;
        bar._healthbarEnabler = enabler;
        bar._mainSlider = main;
        bar._backSlider = back;
        bar._mainTween = AddFill(main);
        bar._backTween = AddFill(back);
        bar._pushScaleTween = Make<PushScaleTween>();
    });
    Frames(3);
    EXPECT_FALSE(enabler.IsObjectEnabled());

    health.ApplyDamage(20);
    EXPECT_TRUE(enabler.IsObjectEnabled());
    health.ApplyDamage(40);
    Advance(1);
    EXPECT_NEAR(main.fillAmount, 0.4, 0.01);
    // After one second the main slider already shows both hits, while the back one shows only the
    // first: it takes them one after the other and needs the next second to come down from 0.8 to
    // 0.4.
    EXPECT_NEAR(back.fillAmount, 0.8, 0.01);
    Advance(1.1);
    EXPECT_NEAR(back.fillAmount, 0.4, 0.01);

    health.ApplyDamage(40);
    EXPECT_FALSE(enabler.IsObjectEnabled());
}

TEST_F(ScreenComponentsTest, TimerViewsShowTheTimePassedOrLeftAndStayBoundToTheirFirstTimer) {
    auto& timer = Make<SimpleTimer>();
    const auto makeClock = [&](bool isInversed) -> ui::Text& {
        auto& view = Make<TimerTextUI>([](TimerTextUI& clock) { clock._timerText = MakeGraphic<ui::Text>(); });
        view.Initialize(timer, isInversed);
        // The second call names another timer and the opposite direction. Were it obeyed, the
        // clock would follow a timer that was never started.
        view.Initialize(Make<SimpleTimer>(), !isInversed);
        return *view._timerText;
    };
    const ui::Text &passed = makeClock(false), &left = makeClock(true);
    timer.StartTimer(90);
    // This view gets its timer through a field, and only after the timer has begun to run.
    auto& boundLate = Make<TimerUI>([&](TimerUI& view) {
        view._image = MakeGraphic<ui::Image>();
        view._timer = timer;
    });

    Advance(65.4);
    // Seconds are cut and not rounded: 90 less 65.4 leaves 24.6, which shows as 00:24.
    EXPECT_EQ(passed.Value(), "01:05");
    EXPECT_EQ(left.Value(), "00:24");
    EXPECT_NEAR(boundLate.Image().fillAmount, 65.4 / 90, 0.01);
    timer.Stop();
    Frames();
    EXPECT_EQ(passed.Value(), "01:05");
    // A stop leaves the clock's text as it was but fills the image completely.
    EXPECT_EQ(boundLate.Image().fillAmount, 1);
}

TEST_F(ScreenComponentsTest, TheBlackScreenAskedForWhileFadingOutGoesFullyBlackAgain) {
    auto& black = MakeGraphic<ui::Image>();
    // Both fades write the alpha of the same image, so one that went on after the other began
    // would spoil its result.
    black.Object().Add<BlackScreeenBehaviour>([&](BlackScreeenBehaviour& screen) {
        screen._alphaEnableTween = AddFade(black, 1);
        screen._alphaDisableTween = AddFade(black, 0);
    });
    Advance(3);
    EXPECT_EQ(black.color.a, 1);
    *GameStateController::CurrentGameState = GameState::Playmode;
    Advance(1.6);
    // An alpha of 0.4 is 0.6 seconds into a one-second fade, so of the 1.6 seconds the first one
    // passes before the fade begins.
    EXPECT_NEAR(black.color.a, 0.4, 0.05);

    BlackScreeenBehaviour::ShowBlackScreen();
    Advance(1);
    EXPECT_TRUE(black.Object().IsActive());
    EXPECT_NEAR(black.color.a, 1, 0.02);
    Advance(1.1);
    // Having gone black again the screen must still clear by itself, with no further change of the
    // game state.
    EXPECT_FALSE(black.Object().IsActive());
}

TEST_F(ScreenComponentsTest, TheNoConnectionNoticeIsNotProlongedByASecondRequest) {
    auto& notice = MakeGraphic<ui::Image>();
    notice.Object().Add<ui::Button>();
    notice.Object().Add<InternetCheckWindow>([&](InternetCheckWindow& window) {
        window.blockImage = notice;
        window.enableTween = AddFade(notice, 1);
        window.disableTween = AddFade(notice, 0);
    });
    InternetCheckWindow::Show();
    Advance(2);
    InternetCheckWindow::Show();
    EXPECT_TRUE(notice.blocksTouches);
    // This is 4.2 seconds after the first request but only 2.2 after the second, so the notice
    // must count its time from the first.
    Advance(2.2);
    EXPECT_FALSE(notice.blocksTouches);
}

TEST_F(ScreenComponentsTest, AButtonComponentHearsEachClickOnceAndOnlyWhileEnabled) {
    struct Counter : AbstractButton {
        int clicks = 0;
        void OnButtonClick() override { ++clicks; }
    };
    auto& button = Make<ui::Button>();
    auto& counter = button.Object().Add<Counter>();
    // One click comes while the component is disabled and one after it is enabled again. A
    // listener that stayed on while disabled, or was added twice on the way back, would make the
    // count 2.
    for (const bool isEnabled : {false, true}) {
        counter.SetEnabled(isEnabled);
        button.OnClick.Raise();
    }
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(ScreenComponentsTest, AClipNumberOutOfRangeIsLoggedAndPlaysNothing) {
    auto& animation = Make<Animation>([](Animation& player) { player.clips = {{"Open"}, {"Close"}}; });
    animation.Object().SetName("Box");
    auto& controller = animation.Object().Add<LegacyAnimationController>();
    // With two clips the valid numbers are 0 and 1, so -1 and 2 are the nearest wrong ones on
    // either side.
    controller.PlayAnimation(-1);
    controller.PlayAnimation(2);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Animation in Box IndexOutOfRange. ClipsCount = 2, index = -1",
                                                   "Animation in Box IndexOutOfRange. ClipsCount = 2, index = 2"));
    controller.PlayAnimation(1);
    EXPECT_TRUE(animation.IsPlaying("Close"));
}

}  // namespace
}  // namespace game
