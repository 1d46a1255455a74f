#pragma once

#include <optional>
#include <ostream>

#include "tests/pilot/driver/Driver.h"

namespace pilot {

/// How one spell of play went. Times are seconds from its start; what did not happen has none.
struct Voyage {
    /// Every cloud is open.
    bool finished = false;
    double seconds = 0;
    std::optional<double> firstSale, firstCloud, firstUpgrade;
    /// The longest time without a lasting purchase: a cloud, a building or a level.
    double longestWait = 0;
    int clouds = 0, cloudsOpen = 0, ports = 0, errors = 0;
};

/// Plays like a sensible player, through touches alone and without rewarded videos, and writes a timeline.
/// It stops when every cloud is open or the time is over; without a time, also when it no longer gets anywhere.
Voyage Play(Driver& driver, std::optional<double> seconds, std::ostream& timeline);

}  // namespace pilot
