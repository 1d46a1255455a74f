#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/Process.h"

namespace {

using test::Eventually;
using test::Process;

/// The state letter of a process, or nothing once it is gone.
std::optional<char> StateOf(int id) {
    std::ifstream stat(fmt::format("/proc/{}/stat", id));
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // "1234 (sh) Z ...": the name may hold blanks and brackets of its own.
    return line.at(line.rfind(')') + 2);
}

TEST(ProcessTest, AnEndedChildIsReapedOnlyAfterWhatItStartedIsEnded) {
    int shell = 0, sleeper = 0;
    {
        Process child({"sh", "-c", "sleep 60 & echo $$ $!; exit 3"});
        ASSERT_EQ(child.Wait(), 3) << child.Errors();
        std::istringstream(child.Output()) >> shell >> sleeper;
        ASSERT_GT(sleeper, 0) << child.Output();
        // Unreaped, the group's id cannot be taken by another group while the sleeper is signalled.
        EXPECT_EQ(StateOf(shell), 'Z');
        EXPECT_NE(StateOf(sleeper), 'Z');
        EXPECT_FALSE(child.IsRunning());
    }
    EXPECT_EQ(StateOf(shell), std::nullopt);
    // Whoever adopted it may not reap it.
    EXPECT_TRUE(Eventually([&] { return StateOf(sleeper).value_or('Z') == 'Z'; }));
}

TEST(ProcessTest, ADeadlineCutsShortEveryWaitWhileItLasts) {
    int asked = 0;
    const auto never = [&] {
        ++asked;
        return false;
    };
    {
        const test::Deadline passed(std::chrono::seconds(0));
        const test::Deadline later(std::chrono::minutes(1));
        EXPECT_FALSE(Eventually(never));
        Process sleeper({"sleep", "60"});
        EXPECT_EQ(sleeper.Wait(), std::nullopt);
        EXPECT_FALSE(sleeper.Tells("never"));
    }
    EXPECT_LE(asked, 2) << "A later deadline does not put off an earlier one";
    EXPECT_TRUE(Eventually([&] { return ++asked > 5; })) << "Once it ends, waits take their own time again";
}

}  // namespace
