#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value over time, smooth between its keys.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// Flat by default, which eases in and out of the key.
        float slope = 0;
    };
    enum class Wrap { Clamp, Loop, PingPong };

    /// In order of time.
    std::vector<Key> keys;
    /// What happens before the first key and after the last.
    Wrap wrap = Wrap::Clamp;

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    /// Passes through the keys without slowing at them.
    static Curve Through(std::initializer_list<Key> keys, Wrap wrap = Wrap::Clamp);

    /// 0 when there are no keys. A wrapping curve takes the time in double, so that one driven by a clock that has
    /// run for a month is as smooth as in its first minute.
    float Evaluate(double time) const;
};

}  // namespace engine
