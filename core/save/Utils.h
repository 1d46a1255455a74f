#pragma once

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

}  // namespace game
