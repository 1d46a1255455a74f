#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/RunLocal.h"

namespace engine {

/// A moment of the wall clock, in UTC.
using WallTime = std::chrono::sys_time<std::chrono::duration<double>>;

/// The one clock. Game time is scaled and stands still in the background; real and wall time go on.
class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02f;
    static constexpr float LONGEST_FRAME = 0.1f;
    /// Real seconds between two frames beyond which the game was stopped, asleep or held by a debugger: a phone
    /// would have sent it to the background first, so the gap counts as time away.
    static constexpr double LONGEST_HITCH = 5;

    /// Game seconds of this frame, or of this physics step during one.
    static float Delta() { return _state->delta; }
    /// Delta, evened out over the last few frames.
    static float SmoothDelta() { return _state->smoothDelta * _state->scale; }
    static float UnscaledDelta() { return _state->unscaledDelta; }
    /// Real seconds of this frame, however long it took, for what shows real time. Time away is not in it.
    static float RealDelta() { return _state->realDelta; }
    /// Game seconds since the start.
    static double Now() { return _state->now; }
    /// Real seconds since the start.
    static double RealNow() { return _state->realNow; }
    static WallTime UtcNow() { return _state->wallAtStart + std::chrono::duration<double>(_state->realNow); }
    /// The whole second of the wall clock that has begun.
    static std::chrono::sys_seconds UtcSecond() { return std::chrono::floor<std::chrono::seconds>(UtcNow()); }
    static std::uint64_t FrameCount() { return _state->frameCount; }

    static float Scale() { return _state->scale; }
    static void SetScale(float scale) { _state->scale = scale; }

private:
    friend class Engine;

    struct State {
        float delta, smoothDelta, unscaledDelta, realDelta, scale;
        double now, realNow;
        WallTime wallAtStart;
        std::uint64_t frameCount;
    };
    static inline RunLocal<State> _state{[] { return State{.scale = 1}; }};
};

}  // namespace engine
