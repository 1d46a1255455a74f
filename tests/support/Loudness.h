#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace test {

/// Of the loudest sample, in decibels below full scale.
inline float PeakDecibels(std::span<const float> samples) {
    float peak = 1e-10f;
    for (const float sample : samples) peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : INFINITY;
    return 20 * std::log10(peak);
}

}  // namespace test
