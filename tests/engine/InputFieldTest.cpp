/*
 * Feeds taps, typing and drags to one text field and judges it by the text its label then shows.
 * The fixture builds a canvas with a single field over the middle of the screen, so a tap there
 * selects it and one near a corner leaves it. Input is judged after frames have run, which Type
 * sees to itself.
 */
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "tests/support/TestEngine.h"

namespace engine::ui {
namespace {

class InputFieldTest : public test::EngineTest {
protected:
    InputFieldTest() {
        Spawn([this](SceneObject& root) {
            root.Add<Element>();
            root.Add<Canvas>();
            SceneObject& box = root.AddChild("Field");
            box.Add<Element>().SetSize({600, 600});
            label = box.Add<Text>([](Text& text) { text.blocksTouches = true; });
            field = box.Add<InputField>([this](InputField& input) { input.label = label; });
        });
    }
    void Type(std::string_view text) {
        Input::Type(text);
        Frames();
    }

    Ref<Text> label;
    Ref<InputField> field;
};

TEST_F(InputFieldTest, TakesTypingFromATapUntilATouchElsewhere) {
    Type("1");
    TapAt(Screen::Size() / 2.f);
    // The backspace takes away the whole two-byte é, which leaves 2 and 3.
    Type("2é\b3");
    TapAt({5, 5});
    Type("4");
    EXPECT_EQ(label->Value(), "23");
}

TEST_F(InputFieldTest, ReadsOnlyWholeNumbersThatFit) {
    // 2147483648 is one more than a 32-bit int holds, so it gives no number instead of wrapping
    // round.
    const std::pair<const char*, std::optional<int>> cases[] = {{" 12 ", 12}, {"-7", -7},  {"+7", 7},         {"", {}},
                                                                {"+-1", {}},  {"1.5", {}}, {"2147483648", {}}};
    for (const auto& [text, number] : cases) {
        field->SetValue(text);
        EXPECT_EQ(field->WholeNumber(), number) << text;
    }
}

TEST_F(InputFieldTest, GivesItsLabelNothingWhileHiddenAndThenOnlyTheLinesOnShow) {
    field->visibleLines = 2;
    field->Object().SetActive(false);
    field->Append("a\nb\nc\nd");
    Frames();
    EXPECT_EQ(label->Value(), "");

    field->Object().SetActive(true);
    Frames();
    EXPECT_EQ(label->Value(), "c\nd");

    Input::Press(0, Screen::Size() / 2.f);
    Frames();
    // The drag from the middle down to y 0 scrolls from the last two lines back to the first two.
    Input::Move(0, {Screen::Width() / 2, 0});
    Frames(2);
    EXPECT_EQ(label->Value(), "a\nb");
}

}  // namespace
}  // namespace engine::ui
