#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// Makes a sum of money stop at the limits of an int instead of overflowing.
constexpr int ClampedToInt(std::int64_t sum) {
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
