#pragma once

#include <chrono>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Rumble.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

/// Feeds an engine with a window's touches and focus and with the system's clock, shows its pictures and plays
/// its sounds.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window) : _engine(engine), _window(window) {}

    /// Until the window is closed, or SIGTERM or SIGINT comes.
    void Run();

private:
    /// Steady, and unlike the standard's steady clock it counts while the machine sleeps, which is time away too.
    struct Clock {
        using duration = std::chrono::nanoseconds;
        using rep = duration::rep;
        using period = duration::period;
        using time_point = std::chrono::time_point<Clock>;
        static constexpr bool is_steady = true;
        static time_point now() noexcept;
    };

    void Tick();
    void LookAtDisplay();
    void Show();
    void WaitForNextFrame();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);

    Engine& _engine;
    Window& _window;
    /// Null where there are none.
    std::unique_ptr<AudioDevice> _speakers = AudioDevice::Open();
    Rumble _rumble;
    Clock::time_point _lastTick = Clock::now();
    Clock::time_point _nextFrame = _lastTick;
    Clock::time_point _nextDisplayLook = _lastTick;
    bool _isClosed = false;
};

}  // namespace engine
