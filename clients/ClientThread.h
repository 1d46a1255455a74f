#pragma once

#include <functional>
#include <thread>

namespace clients {

/// Calls a handler the way a phone's client does, on another thread. The frame waits for it, so a run replays exactly.
template <class Handler, class... Args>
void CallBack(const Handler& handler, const Args&... args) {
    if (handler) std::thread([&] { handler(args...); }).join();
}

/// Lets a local client take its time, by the engine's real-time clock. The action runs on the main thread.
void Later(float seconds, std::function<void()> action);

}  // namespace clients
