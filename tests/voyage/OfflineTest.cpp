#include <filesystem>

#include "tests/pilot/GameTest.h"

namespace {

/// Sending anything to a web address starts the engine's courier, whose pair of wake-up sockets then lasts as long
/// as the engine does; a connection is a socket of its own.
int OpenSockets() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:")) ++count;
    }
    return count;
}

using OfflineTest = test::GameTest;

TEST_F(OfflineTest, AsShippedTheGameOpensNoConnectionAndItsRequestsFailQuietly) {
    const int before = OpenSockets();
    const auto failures = [&] { return std::ranges::count(log, "PXSdk: No http or https address"); };
    Start();
    player->Wait(10);
    const auto early = failures();
    for (int minute = 0; minute < 3; ++minute) {
        player->Wait(60);
        EXPECT_EQ(OpenSockets(), before);
    }
    EXPECT_EQ(failures(), early) << "Nothing asks again and again";
}

}  // namespace
