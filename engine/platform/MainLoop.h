#pragma once

#include <chrono>

#include "engine/Engine.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

/// Feeds an engine with a window's touches and focus and with the system's clock, and shows its pictures.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window) : _engine(engine), _window(window) {}

    /// Until the window is closed, or SIGTERM or SIGINT comes.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Tick();
    void Show();
    void WaitForNextFrame();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);

    Engine& _engine;
    Window& _window;
    Clock::time_point _lastTick = Clock::now();
    Clock::time_point _nextFrame = _lastTick;
    bool _isClosed = false;
};

}  // namespace engine
