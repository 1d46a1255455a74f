#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Counts seconds up to a target, for other components to poll or listen to.
class SimpleTimer : public engine::Component {
public:
    // Designer data
    bool _activateOnEnable = false;
    bool _unscaledTime = false;
    float TargetTimeValue = 0;

    /// The run has reached its target or was stopped.
    bool IsTimeEnd = false;

    engine::Event<> OnTimerStarted;
    engine::Event<> OnTimeEnd;

    float CurrentTimeValue() const { return _currentTime; }
    bool IsEnabled() const { return _isEnabled; }

    void StartTimer();
    void StartTimer(float targetTime);
    void Play() { _isEnabled = true; }
    void Pause() { _isEnabled = false; }
    void Stop() { EndAt(0); }

private:
    void Enabled() override;
    void Frame() override;
    void EndAt(float time);

    float _currentTime = 0;
    bool _isEnabled = false;
};

}  // namespace game
