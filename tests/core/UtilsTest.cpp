/*
 * Checks how times are written to and read from the preferences, and how production during an
 * absence is worked out.
 */
#include "core/save/Utils.h"
#include "engine/system/Preferences.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using namespace std::chrono;
using game::Utils;

using UtilsTest = test::EngineTest;

constexpr WallTime MAY_DAY = sys_days(2024y / May / 1) + 13h + 7min + 42s;

TEST_F(UtilsTest, TimesAreStoredToTheSecondAndAnythingElseGivesTheDefault) {
    // The 900 ms are dropped, not rounded up to 43 seconds.
    Utils::SaveDateTime("time", MAY_DAY + 900ms);
    Restart();
    EXPECT_EQ(Preferences::GetString("time"), "2024-05-01 13:07:42Z");
    EXPECT_EQ(Utils::LoadDateTime("time", {}), MAY_DAY);

    EXPECT_EQ(Utils::LoadDateTime("absent", MAY_DAY), MAY_DAY);
    // In turn: no time at all, a day that does not exist, numbers without leading zeros, and a
    // valid time with something after it.
    for (const char* text : {"soon", "2024-02-31 00:00:00Z", "2024-5-1 1:2:3Z", "2020-05-01 13:07:42Z!"}) {
        Preferences::SetString("time", text);
        EXPECT_EQ(Utils::LoadDateTime("time", MAY_DAY), MAY_DAY) << text;
    }
}

TEST_F(UtilsTest, OfflineProductionIsTruncatedAndKeptWithinItsLimits) {
    // 11 s at 0.5 gives 5.5, cut to 5; 100 s gives 50, held at 40. 1e12 s exceeds the range of an
    // int before it is limited, and a clock set back still yields the minimum of 2.
    for (const auto& [away, expected] : {std::pair{11., 5}, {100., 40}, {1e12, 40}, {1., 2}, {-100., 2}}) {
        EXPECT_EQ(Utils::GetOfflineIdleFarmValue(MAY_DAY, MAY_DAY + duration<double>(away), 0.5f, 2, 40), expected);
    }
}

}  // namespace
