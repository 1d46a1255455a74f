#pragma once

#include <optional>
#include <string>

#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace engine::ui {

/// A text that takes what is typed from a tap on it until the enter key or a touch elsewhere.
/// Its label is given only the lines on show, and only while the field is enabled, so a long value costs nothing.
class InputField : public PointerHandler {
public:
    // Designer data
    Ref<Text> label;
    bool isReadOnly = false;
    /// The label shows this many lines from the end of the value; a drag scrolls back.
    int visibleLines = 1;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    void Append(std::string_view text);
    /// Nothing unless the value, blanks around it aside, is a whole number that fits an int.
    std::optional<int> WholeNumber() const;
    bool IsFocused() const { return _isFocused; }

private:
    void Disabled() override { SetFocused(false); }
    void Frame() override;
    void Clicked(const Touch&) override { SetFocused(!isReadOnly); }
    void Dragged(const Touch& touch) override;

    void SetFocused(bool isFocused);
    void TakeInput();
    void EraseLastLetter();
    std::string_view LinesOnShow();

    std::string _value;
    float _linesScrolledBack = 0;
    bool _isFocused = false;
    bool _isLabelStale = true;
};

}  // namespace engine::ui
