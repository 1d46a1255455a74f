#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/system/Time.h"

namespace game {

/// Time stamps in the preference store, and what was produced between two of them.
class Utils {
public:
    /// Stores it to the second, as in "2024-05-01 13:07:42Z"; the store is written at the end of the frame.
    static void SaveDateTime(const std::string& key, engine::WallTime value);
    /// The default when the key is absent or its text is not such a time.
    static engine::WallTime LoadDateTime(const std::string& key, engine::WallTime defaultValue);

    /// `speed` is per second. A clock that went back gives the minimum.
    static int GetOfflineIdleFarmValue(engine::WallTime lastDate, engine::WallTime currDate, float speed, int minimum,
                                       int maximum);
};

/// The wall clock as a record that credits time away reads it, which never goes back. While the wall clock reads
/// earlier than the record, or is set back meanwhile, it goes on by the real time that the game runs, until the wall
/// clock catches up with it. So what is earned while the clock is wrong is neither lost nor paid again.
class RecordClock {
public:
    bool IsStarted() const { return _reached.has_value(); }
    /// From a record's time. One already running keeps what it has reached, if that is later.
    void Start(engine::WallTime recorded);
    /// The wall clock, until it is started.
    engine::WallTime Now();
    std::chrono::sys_seconds Second() { return std::chrono::floor<std::chrono::seconds>(Now()); }

private:
    std::optional<engine::WallTime> _reached;
    /// Real seconds at which it was reached.
    double _reachedAt = 0;
};

}  // namespace game
