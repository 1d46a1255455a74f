#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Math.h"

namespace engine {

/// A small seeded generator that gives the same numbers on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = _state += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }
    /// From 0 to 1, both included.
    float Value() { return float(Next() >> 40) / 0xFFFFFF; }
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` excluded; `min` when the range is empty.
    int Range(int min, int max) {
        return max <= min ? min : int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
    }
    Vec2 OnUnitCircle() {
        const float angle = Range(0.f, 2 * PI);
        return {std::cos(angle), std::sin(angle)};
    }
    Vec2 InsideUnitCircle() {
        const Vec2 direction = OnUnitCircle();
        return direction * std::sqrt(Value());
    }
    /// Each axis within plus or minus its extent.
    Vec3 InsideBox(Vec3 extents) { return extents * Vec3{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)}; }
    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[std::size_t(Range(0, int(std::size(list))))];
    }

private:
    std::uint64_t _state;
};

}  // namespace engine
