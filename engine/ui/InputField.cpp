/*
 * Collects typed text into a value while focused, and shows a window of its lines in the label.
 * Changes of value, scroll or focus only mark the label stale, and Frame rebuilds it at most once,
 * after taking the input. The scroll position is a fractional count of lines from the end, so slow
 * drags add up.
 */
#include "engine/ui/InputField.h"

#include <charconv>

namespace engine::ui {
namespace {

constexpr std::string_view CARET = "|";
constexpr float LINE_SPACING = 1.2f;

/// The text without its last lines, keeping the first at least; `count` becomes the number dropped.
std::string_view DropLines(std::string_view text, int& count) {
    int dropped = 0;
    for (; dropped < count && text.rfind('\n') != text.npos; ++dropped) text = text.substr(0, text.rfind('\n'));
    count = dropped;
    return text;
}

}  // namespace

void InputField::SetValue(std::string value) {
    _value = std::move(value);
    _linesScrolledBack = 0;
    _isLabelStale = true;
}

void InputField::Append(std::string_view text) {
    _value += text;
    // Somebody who has scrolled back keeps their place.
    if (_linesScrolledBack >= 1) _linesScrolledBack += float(std::ranges::count(text, '\n'));
    _isLabelStale = true;
}

std::optional<int> InputField::WholeNumber() const {
    std::string_view digits = _value;
    while (digits.starts_with(' ')) digits.remove_prefix(1);
    while (digits.ends_with(' ')) digits.remove_suffix(1);
    // from_chars takes a minus but no plus, so a plus is removed here. "+-5" keeps its plus and is
    // refused.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // Blank or overflowing text sets the error; "12a" stops before the end.
    if (error != std::errc() || end != digits.end()) return std::nullopt;
    return number;
}

void InputField::Frame() {
    if (_isFocused) TakeInput();
    if (std::exchange(_isLabelStale, false))
        label->SetValue(std::string(LinesOnShow()).append(_isFocused ? CARET : ""));
}

void InputField::Dragged(const Touch& touch) {
    // A font size of 40 at a scale of 0.5 makes 24 pixels a line, so a delta of -48 scrolls back
    // two lines.
    const float linePixels = label->fontSize * LINE_SPACING * Object().WorldScale().y;
    _linesScrolledBack = std::max(_linesScrolledBack - touch.delta.y / linePixels, 0.f);
    _isLabelStale = true;
}

void InputField::SetFocused(bool isFocused) {
    _isFocused = isFocused;
    _isLabelStale = true;
}

void InputField::TakeInput() {
    for (const char typed : Input::TypedText()) {
        // Whatever follows the enter key in the same frame is not added.
        if (typed == '\n') return SetFocused(false);
        typed == '\b' ? EraseLastLetter() : Append({&typed, 1});
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && HandlerAt(touch.position) != this) SetFocused(false);
    }
}

void InputField::EraseLastLetter() {
    // In UTF-8 the later bytes of a letter have the form 10xxxxxx. They go first, then the lead
    // byte, so no broken letter is left.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!_value.empty() && isContinuation(_value.back())) _value.pop_back();
    if (!_value.empty()) _value.pop_back();
    _isLabelStale = true;
}

std::string_view InputField::LinesOnShow() {
    const int wanted = int(_linesScrolledBack) + visibleLines;
    int dropped = wanted;
    const std::string_view above = DropLines(_value, dropped);
    const bool reachesTop = dropped < wanted;
    // Dropped plus one is the number of lines here. With five lines, two visible and a scroll of
    // 9, four are dropped and the scroll is pulled back to 3, which shows the first two.
    if (reachesTop) _linesScrolledBack = float(std::max(dropped + 1 - visibleLines, 0));

    int below = int(_linesScrolledBack);
    return DropLines(_value, below).substr(reachesTop ? 0 : above.size() + 1);
}

}  // namespace engine::ui
