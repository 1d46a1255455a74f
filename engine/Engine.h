#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Time.h"

namespace engine {

struct EngineOptions {
    ApplicationInfo application;
    Int2 screenSize{540, 1080};
    std::uint64_t seed = 1;
    WallTime now{std::chrono::seconds(1'800'000'000)};
    /// Seconds that the game and real clocks have already run, so that a test can begin where a long run has got to.
    double uptime = 0;
    Log::Sink log = Log::WriteToStandardError;
};

/// One run of a game. It needs no window, GL or sound, and has no clock of its own: whoever owns it feeds it time,
/// touches and focus. There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    /// The orderly quit: focus is lost, then every component is disabled, then destroyed.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, calling `draw` when the picture is ready. Without focus only the clocks run.
    void Tick(double realSeconds, const std::function<void()>& draw = {});
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }
    /// Follows the system's clock, which may be set or jump while the machine sleeps.
    void SetWallClock(WallTime now);

private:
    void SpendAway(double realSeconds);
    void AdvanceGameTime(float realSeconds);
    void RunDuePhysicsSteps();

    bool _hasFocus = true;
    double _physicsDebt = 0;
};

}  // namespace engine
