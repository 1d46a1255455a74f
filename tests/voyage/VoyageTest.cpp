#include <sstream>

#include "tests/pilot/GameTest.h"
#include "tests/pilot/player/Player.h"

namespace {

using pilot::Voyage;

constexpr double MINUTE = 60, HOUR = 3600;

using VoyageTest = test::GameTest;

TEST_F(VoyageTest, ASensiblePlayerWhoStopsNowAndThenOpensTheWholeWorldAtAGoodPace) {
    std::ostringstream timeline;
    Boot();
    Voyage spell = pilot::Play(*player, 10 * MINUTE, timeline);
    EXPECT_LT(spell.firstSale.value_or(HOUR), 45);
    EXPECT_LT(spell.firstCloud.value_or(HOUR), 2 * MINUTE);
    EXPECT_LT(spell.firstUpgrade.value_or(HOUR), 4 * MINUTE);

    double played = spell.seconds, longestWait = spell.longestWait;
    while (!spell.finished && played < 3 * HOUR) {
        timeline << "Restart\n";
        Restart(MINUTE);
        spell = pilot::Play(*player, 25 * MINUTE, timeline);
        played += spell.seconds;
        longestWait = std::max(longestWait, spell.longestWait);
    }
    EXPECT_TRUE(spell.finished);
    EXPECT_GT(played, 1.5 * HOUR);
    EXPECT_LT(played, 3 * HOUR);
    EXPECT_LT(longestWait, 5 * MINUTE);
    if (HasFailure()) std::cout << timeline.str();
}

}  // namespace
