/*
 * Runs the game until it is closed: each pass handles the waiting SDL events, looks after the
 * display and the opened links, ticks the engine with the time that has passed, updates the
 * speakers and sleeps until the next frame is due. The engine gets Show as a callback for drawing.
 * Focus decides much of it: without it the loop idles between events, pointers are ignored, and
 * the window is redrawn straight from its events.
 */
#include "engine/platform/MainLoop.h"

#include <thread>

#include <SDL.h>
#include <time.h>

#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/system/Screen.h"

namespace engine {
namespace {

constexpr int MOUSE_FINGER = 0;
/// How often a paused game looks for a signal to quit.
constexpr int PAUSED_POLL_MS = 250;
constexpr std::chrono::seconds DISPLAY_LOOK_PERIOD{1};

// Starts at 1, as 0 is the mouse. The mask keeps 28 bits, so the result fits an int.
int FingerOf(const SDL_TouchFingerEvent& touch) {
    return 1 + int(touch.fingerId & 0xFFFFFFF);
}

}  // namespace

// On Linux CLOCK_BOOTTIME also counts the time the machine is suspended, which
// std::chrono::steady_clock leaves out.
MainLoop::Clock::time_point MainLoop::Clock::now() noexcept {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

void MainLoop::Run() {
    while (!_isClosed) {
        // With a null pointer SDL leaves the event in the queue, so the loop below still gets it.
        // An event ends the wait early.
        if (!_engine.HasFocus()) SDL_WaitEventTimeout(nullptr, PAUSED_POLL_MS);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        LookAtDisplay();
        desktop::LogOpenedLinks();
        Tick();
        if (_speakers) _speakers->Update(_engine.HasFocus());
        WaitForNextFrame();
    }
}

void MainLoop::Tick() {
    const Clock::time_point now = Clock::now();
    // Stores the new time and takes the old one in one step, so successive ticks leave no gap and
    // count no time twice.
    const std::chrono::duration<double> passed = now - std::exchange(_lastTick, now);
    // The engine is given the wall time at which the passed stretch began, not the time now.
    _engine.SetWallClock(desktop::Now() - passed);
    _engine.Tick(passed.count(), [this] { Show(); });
}

/// Some video drivers tell of no change of a display's mode, so its usable area is looked at now and then too.
void MainLoop::LookAtDisplay() {
    if (Clock::now() < _nextDisplayLook) return;
    _nextDisplayLook = Clock::now() + DISPLAY_LOOK_PERIOD;
    _window.FitDisplay();
}

void MainLoop::Show() {
    _window.Graphics().Draw();
    _window.Present();
}

void MainLoop::WaitForNextFrame() {
    if (Application->targetFrameRate <= 0) return;
    // At 60 frames a second the next one is due 16.7 ms after the last was due, so small delays
    // even out. A frame already late is due now instead, so a long stall is not followed by a rush
    // of frames.
    _nextFrame = std::max(_nextFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / Application->targetFrameRate,
                          Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_DISPLAYEVENT: _window.FitDisplay(); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_KEYDOWN:
            // SDL sends no text input for these keys, so they are passed on as characters.
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input::Type("\b");
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) Input::Type("\n");
            break;
        default:
            if (_engine.HasFocus()) HandlePointer(event);
    }
}

void MainLoop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: _engine.SetFocus(false); break;
        // Ticks while the engine still counts as unfocused, so the time away does not fall into
        // the first focused frame.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // The clocks catch up before anybody hears that focus is back.
            if (!_engine.HasFocus()) Tick();
            _engine.SetFocus(true);
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: _window.FitDisplay(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            // Comes before Show, because drawing takes its size from the Screen.
            Screen::Resize(_window.Picture().Size());
            if (!_engine.HasFocus()) Show();
            break;
        default: break;
    }
}

void MainLoop::HandlePointer(const SDL_Event& event) {
    // Mouse positions come in window points and finger positions as shares from 0 to 1, so the
    // mouse is divided first: 270 in a window 540 wide is 0.5.
    const auto mouseAt = [this](int x, int y) { return _window.ToPicture(Vec2(x, y) / _window.PointSize()); };
    const auto fingerAt = [&] { return _window.ToPicture({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Press(MOUSE_FINGER, mouseAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Lift(MOUSE_FINGER);
            break;
        // Sent whether or not the button is down.
        case SDL_MOUSEMOTION: Input::Move(MOUSE_FINGER, mouseAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::Wheel(event.wheel.preciseY, mouseAt(event.wheel.mouseX, event.wheel.mouseY)); break;
        case SDL_FINGERDOWN: Input::Press(FingerOf(event.tfinger), fingerAt()); break;
        case SDL_FINGERMOTION: Input::Move(FingerOf(event.tfinger), fingerAt()); break;
        case SDL_FINGERUP: Input::Lift(FingerOf(event.tfinger)); break;
        default: break;
    }
}

}  // namespace engine
