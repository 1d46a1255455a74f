/*
 * Lets the pilot play the booted game in spells with restarts between them, adds up the time
 * played and the longest wait, and holds both against limits of pace.
 */
#include <sstream>

#include "tests/pilot/GameTest.h"
#include "tests/pilot/player/Player.h"
#include "tests/support/Sanitizers.h"

namespace {

using pilot::Voyage;

constexpr double MINUTE = 60, HOUR = 3600;

using VoyageTest = test::GameTest;

TEST_F(VoyageTest, ASensiblePlayerWhoStopsNowAndThenOpensTheWholeWorldAtAGoodPace) {
    std::ostringstream timeline;
    Boot();
    Voyage spell = pilot::Play(*player, 10 * MINUTE, timeline);
    // A milestone that was not reached counts as an hour, 3600 s, which fails each of these three
    // limits.
    EXPECT_LT(spell.firstSale.value_or(HOUR), 45);
    EXPECT_LT(spell.firstCloud.value_or(HOUR), 2 * MINUTE);
    EXPECT_LT(spell.firstUpgrade.value_or(HOUR), 4 * MINUTE);

    // Under a sanitizer the voyage is cut short after a restart and one more spell.
    const double longest = test::IS_SANITIZED ? 30 * MINUTE : 3 * HOUR;
    double played = spell.seconds, longestWait = spell.longestWait;
    while (!spell.finished && played < longest) {
        timeline << "Restart\n";
        Restart(MINUTE);
        spell = pilot::Play(*player, 25 * MINUTE, timeline);
        played += spell.seconds;
        longestWait = std::max(longestWait, spell.longestWait);
    }
    EXPECT_LT(longestWait, 5 * MINUTE);
    // A sanitized run may stop after 30 minutes with the world unfinished, so of the totals only
    // the longest wait is judged there.
    if (!test::IS_SANITIZED) {
        EXPECT_TRUE(spell.finished);
        EXPECT_GT(played, 1.5 * HOUR);
        EXPECT_LT(played, 3 * HOUR);
    }
    if (HasFailure()) std::cout << timeline.str();
}

}  // namespace
