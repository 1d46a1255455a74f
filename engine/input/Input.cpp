/*
 * Queues what the window reports and turns it into the list of touches for each frame. Press,
 * Move, Lift, Wheel and Type only store; BeginFrame ages the touches, may turn wheel notches into
 * a pinch, and then applies reports in order until one has to wait. That one holds back all behind
 * it, so the order between fingers is kept.
 */
#include "engine/input/Input.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/system/Screen.h"

namespace engine {
namespace {

// Negative, which is how Apply knows a wheel finger; a real finger needs a number from 0 up.
constexpr int WHEEL_FINGERS[] = {-1, -2};
/// As shares of the screen's width.
constexpr float WHEEL_GRIP = 0.3f;
constexpr float WHEEL_NOTCH = 0.05f;
/// Notches that one pinch stands for at most.
constexpr float WHEEL_LIMIT = 5;

struct Report {
    int finger;
    TouchPhase phase;
    Vec2 position;
};

struct Fingers {
    std::vector<Touch> touches;
    std::deque<Report> reports;
    float wheelNotches = 0;
    Vec2 wheelPosition{0};
    std::string typed, typing;

    /// False when the report has to wait for the next frame.
    bool Apply(const Report& report) {
        const auto touch = std::ranges::find(touches, report.finger, &Touch::finger);
        if (touch == touches.end()) {
            if (report.phase == TouchPhase::Began)
                touches.push_back({report.finger, report.phase, report.position, {}, report.finger < 0});
            // A move or lift of a finger that is not down is dropped.
            return true;
        }
        // A touch that began or ended in this frame must be seen in that phase before it changes
        // again.
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
        if (report.phase == TouchPhase::Moved || report.phase == TouchPhase::Began) {
            // Several moves in one frame add up: from 10 to 15 and then to 18 gives a delta of 8.
            touch->delta += report.position - std::exchange(touch->position, report.position);
            touch->phase = TouchPhase::Moved;
            return true;
        }
        // A lift waits a frame after a move, or the Moved phase would be overwritten unseen.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = report.phase;
        return true;
    }

    void PinchForWheel() {
        const float notches = std::clamp(std::exchange(wheelNotches, 0), -WHEEL_LIMIT, WHEEL_LIMIT);
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            // Two notches widen the reach from 0.3 to 0.4 of the width. At the limit of -5 it is
            // still 0.05, so the fingers never cross.
            const float reach =
                Screen::Width() * (WHEEL_GRIP + (phase == TouchPhase::Began ? 0 : WHEEL_NOTCH * notches));
            reports.push_back({WHEEL_FINGERS[0], phase, wheelPosition - Vec2(reach, 0)});
            reports.push_back({WHEEL_FINGERS[1], phase, wheelPosition + Vec2(reach, 0)});
        }
    }
};

RunLocal<Fingers> fingers;

}  // namespace

std::span<const Touch> Input::Touches() {
    return fingers->touches;
}

const std::string& Input::TypedText() {
    return fingers->typed;
}

void Input::Press(int finger, Vec2 position) {
    fingers->reports.push_back({finger, TouchPhase::Began, position});
}

void Input::Move(int finger, Vec2 position) {
    fingers->reports.push_back({finger, TouchPhase::Moved, position});
}

void Input::Lift(int finger) {
    fingers->reports.push_back({finger, TouchPhase::Ended, {}});
}

void Input::Wheel(float notches, Vec2 position) {
    fingers->wheelNotches += notches;
    fingers->wheelPosition = position;
}

void Input::Type(std::string_view text) {
    fingers->typing += text;
}

void Input::BeginFrame() {
    Fingers& all = *fingers;
    all.typed = std::exchange(all.typing, {});
    std::erase_if(all.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : all.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    // Real fingers take precedence: wheel turns made while one is down are discarded, not saved
    // up.
    if (std::ranges::any_of(all.touches, [](const Touch& touch) { return !touch.isFromWheel; })) all.wheelNotches = 0;
    // With reports still queued the notches stay and add up for a later pinch.
    if (all.wheelNotches != 0 && all.reports.empty()) all.PinchForWheel();
    while (!all.reports.empty() && all.Apply(all.reports.front())) all.reports.pop_front();
}

void Input::CancelTouches() {
    // Pending reports go first, or a queued press could still begin a touch after the
    // cancellation.
    fingers->reports.clear();
    for (const Touch& touch : fingers->touches) fingers->reports.push_back({touch.finger, TouchPhase::Canceled, {}});
}

}  // namespace engine
