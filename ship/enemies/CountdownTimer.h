#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Counts down as its owner ticks it, and finishes once.
class CountdownTimer {
public:
    using Host = engine::Ref<engine::Component>;

    /// The host is only handed back at the finish.
    explicit CountdownTimer(float time, Host host = {}) : _time(time), _host(host) {}

    /// A listener must not destroy the timer.
    engine::Event<Host> OnCountdownFinished;

    float RemainigTime() const { return _time; }

    void TickTimer(float delta);
    void DiscardSubs() { OnCountdownFinished.Clear(); }

private:
    float _time;
    Host _host;
    bool _isActive = true;
};

}  // namespace game
