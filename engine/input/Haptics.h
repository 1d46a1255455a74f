#pragma once

#include <functional>

#include "engine/base/RunLocal.h"

namespace engine {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Turns a kind of feedback into a pulse of the device's motor.
struct HapticMotor {
    /// Strength is from 0 to 1. The window sets this where the device can vibrate.
    std::function<void(float strength, float seconds)> rumble;
    bool isOn = false;

    /// A value that is no kind plays nothing.
    void Play(HapticTypes type) const;
};

inline RunLocal<HapticMotor> Haptics;

}  // namespace engine
