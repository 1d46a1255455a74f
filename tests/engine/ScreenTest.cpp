/*
 * Drives the UI through simulated touches and frames, and checks layout, clicks, steering and
 * markup. Elements are sized in canvas units, while touches and ScreenRect() are in screen pixels,
 * two units to a pixel: the 540 by 1080 screen shows a canvas of 1080 by 2160. Input takes effect
 * in the frames that run after it, so the tests call Frames() before they look at the result.
 */
#include "engine/system/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

namespace engine::ui {
namespace {

/// The screen is half the size of the canvas.
class ScreenTest : public test::EngineTest {
protected:
    static SceneObject& AddElement(SceneObject& parent, Vec2 anchor, Vec2 size) {
        return parent.AddChild("Element").Add<Element>().Place(anchor, {}, size).Object();
    }

    template <class Handler>
    Handler& AddTouchable(Vec2 size) {
        // Elements added later to the canvas lie above earlier ones, so the order of these calls
        // decides which handler gets a touch.
        SceneObject& object = AddElement(canvas, CENTER, size);
        object.Add<Image>().blocksTouches = true;
        return object.Add<Handler>();
    }

    SceneObject& canvas = Spawn([](SceneObject& object) {
        object.Add<Element>();
        object.Add<Canvas>();
    });
};

TEST_F(ScreenTest, ARowFollowsItsTextAndItsCornerOfAResizedScreen) {
    SceneObject& row = AddElement(canvas, TOP_RIGHT, {});
    row.Add<Stack>().spacing = 20;
    SceneObject& icon = AddElement(row, CENTER, {100, 100});
    auto& text = AddElement(row, CENTER, {0, 60}).Add<Text>();
    text.fit = Text::Fit::Resize;
    text.SetValue("1234");
    Frames();
    const float textWidth = text.PreferredSize().x;
    EXPECT_GT(textWidth, 50);
    // The row is the icon's 100, the spacing of 20 and the text, in canvas units. Halved, that is
    // its width in pixels, measured back from the right edge at 540.
    EXPECT_FLOAT_EQ(icon.Require<Element>().ScreenRect().x, 540 - (120 + textWidth) / 2);

    icon.SetActive(false);
    Screen::Resize({810, 1080});
    Frames();
    // With the icon inactive, both its width and the spacing are gone, so the row is exactly as
    // wide as the text.
    EXPECT_FLOAT_EQ(row.Require<Element>().Size().x, textWidth);
    EXPECT_LT(glm::distance(text.Element().ScreenRect().Max(), Vec2(810, 1080)), 0.01);
}

TEST_F(ScreenTest, TheTopmostElementTakesATouchAndOnlyALiftOverItClicks) {
    auto& stick = AddTouchable<Joystick>({1080, 2160});
    auto& button = AddTouchable<Button>({200, 200});
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });

    TapAt({270, 540});
    // The button is 100 pixels wide about the centre. The finger goes down on it and lifts far
    // outside, which neither clicks nor hands the touch to the stick below.
    Input::Press(0, {270, 540});
    Input::Move(0, {10, 10});
    Frames(3);
    EXPECT_FALSE(stick.IsPressed());
    Input::Lift(0);
    Frames();
    AddElement(canvas, CENTER, {300, 300}).Add<Image>().blocksTouches = true;
    TapAt({270, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenTest, TheStickFloatsUnderTheFingerAndLetsGoWhenForcedOrInTheBackground) {
    auto& stick = AddTouchable<Joystick>({1080, 2160});
    Input::Press(0, {100, 100});
    // A quarter of the radius in pixels is half of it in canvas units, hence a direction of 0.5.
    Input::Move(0, {100 + stick.radius / 4, 100});
    Frames(2);
    EXPECT_NEAR(stick.Direction().x, 0.5, 1e-4);

    stick.Release();
    // Finger 0 is still down, but after Release() its moves no longer steer; it takes a new press,
    // here by finger 1.
    Input::Move(0, {100, 900});
    Frames();
    EXPECT_EQ(stick.Direction(), Vec2(0));

    Input::Press(1, {100, 100});
    // 800 pixels is far beyond the radius, so the direction is cut to length 1.
    Input::Move(1, {100, 900});
    Frames(2);
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    Away(1);
    Frames();
    EXPECT_FALSE(stick.IsPressed());
}

TEST_F(ScreenTest, BesideTheScreenOnlyWhatCoversItIsPressedAndTheStickSteersAsOnIt) {
    auto& stick = AddTouchable<Joystick>({1080, 2160});
    auto& button = AddTouchable<Button>({1080, 400});
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });
    // A press in the bar, a stroke into the picture and out again, and the same strokes on it.
    const Vec2 strokes[] = {{0, 0}, {stick.radius / 4, 0}, {90, -30}, {40, 20}, {-10, 50}};
    const auto directions = [&](Vec2 from) {
        std::vector<Vec2> seen;
        Input::Press(0, from);
        Frames();
        for (const Vec2& stroke : strokes) {
            Input::Move(0, from + stroke);
            Frames();
            seen.push_back(stick.Direction());
        }
        Input::Lift(0);
        Frames();
        return seen;
    };

    const std::vector<Vec2> beside = directions({-60, 200}), on = directions({240, 200});
    for (std::size_t i = 0; i < std::size(strokes); ++i) EXPECT_LT(glm::distance(beside[i], on[i]), 1e-5) << i;
    EXPECT_NEAR(beside[1].x, 0.5, 1e-4);
    // Beside the button, and on it.
    for (const Vec2& pixel : {Vec2(-1, 540), Vec2(540, 540), Vec2(270, 1080), Vec2(270, 540)}) TapAt(pixel);
    EXPECT_EQ(clicks, 1);

    // Held from the bar, it is shown at the picture's edge.
    stick.base = stick.Object().AddChild("Ring");
    Input::Press(0, {-60, 200});
    Frames();
    EXPECT_LT(glm::distance(stick.base->Position(), Vec3(0, 200, 0)), 1e-3);
    Input::Lift(0);
    Frames();

    // What covers the screen above the stick takes the press there too.
    AddElement(canvas, CENTER, {1080, 2160}).Add<Image>().blocksTouches = true;
    Input::Press(0, {-60, 540});
    Input::Move(0, {60, 540});
    Frames(2);
    EXPECT_FALSE(stick.IsPressed());
}

TEST_F(ScreenTest, ANotchOfTheWheelIsTwoFingersThatSpreadAndLiftWithoutSteering) {
    const auto& stick = AddTouchable<Joystick>({1080, 2160});
    const auto gap = [] { return glm::distance(Input::Touches()[0].position, Input::Touches()[1].position); };
    // The wheel is turned over the middle of the stick, which would take an ordinary touch there.
    Input::Wheel(1, {270, 540});
    Frames();
    ASSERT_EQ(Input::TouchCount(), 2);
    const float before = gap();
    Frames();
    EXPECT_GT(gap(), before);
    EXPECT_FALSE(stick.IsPressed());
    Frames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(ScreenTest, MarkupIsReadAndAnythingElseStaysText) {
    Text::SetNumberedSprites({{"coin"}});
    auto& text = AddElement(canvas, CENTER, {200, 100}).Add<Text>();
    // Sprite 0 is registered and adds nothing to the plain text, while the unknown number 9 stays
    // as typed. A closing tag without an opening one vanishes, and a byte that is not UTF-8
    // becomes U+FFFD.
    const std::pair<const char*, const char*> cases[]{
        {"<color=#00ff00ff>a</color><size=50%>b</size><sprite=0><sprite name=\"x\">", "ab"},
        {"1 < 2 <odd> <sprite=9>", "1 < 2 <odd> <sprite=9>"},
        {"</color>a<br>\xff", "a\n\uFFFD"}};
    for (const auto& [markup, plain] : cases) {
        text.SetValue(markup);
        EXPECT_EQ(text.PlainValue(), plain);
    }

    text.wraps = true;
    text.SetValue("several words and Onewordthatistoolong");
    // The last word is wider than the 200 available, so it has to be broken inside to stay within
    // the width.
    EXPECT_LE(text.PreferredSize().x, 200);
    EXPECT_GT(text.PreferredSize().y, 4 * text.fontSize);
}

}  // namespace
}  // namespace engine::ui
