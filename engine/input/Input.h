#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one frame, in screen pixels.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
    /// A finger that the wheel stands in for. It presses nothing on the screen.
    bool isFromWheel = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player's fingers do. On a desktop the mouse is a finger, and the wheel is two that pinch.
class Input {
public:
    /// In the order they came down, those lifted in this frame included.
    static std::span<const Touch> Touches();
    static int TouchCount() { return int(Touches().size()); }
    /// What was typed for this frame, as UTF-8; '\b' is a backspace and '\n' the enter key.
    static const std::string& TypedText();

    // Fed by the window or by a test. Every press and lift gets a frame of its own.
    static void Press(int finger, Vec2 position);
    static void Move(int finger, Vec2 position);
    static void Lift(int finger);
    /// Positive notches spread the two fingers.
    static void Wheel(float notches, Vec2 position);
    static void Type(std::string_view text);

private:
    friend class Engine;
    static void BeginFrame();
    static void CancelTouches();
};

}  // namespace engine
