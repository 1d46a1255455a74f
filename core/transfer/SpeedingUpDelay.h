#pragma once

#include <algorithm>

namespace game {

/// The wait after an item of a trade or a payment, which gets shorter with every item before it in the run.
inline float SpeedingUpDelay(float delay, float decrease, float minimalDelay, int itemsBefore) {
    const float shortened = delay - decrease * float(itemsBefore);
    return shortened < minimalDelay ? minimalDelay : std::min(shortened, delay);
}

}  // namespace game
