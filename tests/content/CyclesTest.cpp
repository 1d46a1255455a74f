#include "engine/platform/Graphics.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/system/Screen.h"
#include "tests/pilot/GameTest.h"

namespace content {
namespace {

using namespace engine;

constexpr double HOUR = 3600, DAY = 24 * HOUR, YEAR = 365 * DAY;
/// Time enough to boot and to set the ship down before the moment comes.
constexpr double LEAD = 10;
constexpr int FRAMES_EACH_SIDE = 6;

/// Pixels of which a colour has changed by more than a display's least steps, as the sea's slow drift does in places.
std::int64_t ChangedPixels(const Bitmap& before, const Bitmap& after) {
    constexpr int LEAST = 2;
    std::int64_t changed = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        const glm::ivec4 change = glm::abs(glm::ivec4(before.pixels[i]) - glm::ivec4(after.pixels[i]));
        changed += std::max({change.r, change.g, change.b}) > LEAST;
    }
    return changed;
}

/// The shipped world beside the first cloud bank, where the sea, its glints, the clouds and a shoal of fish are all
/// in view, drawn frame by frame across a moment at which some clock might come round.
class CyclesTest : public test::GameTest, public testing::WithParamInterface<double> {};

TEST_P(CyclesTest, FramesAcrossTheMomentChangeNoMoreThanTheirNeighbours) {
    const double moment = GetParam();
    options.uptime = moment - LEAD;
    Start();
    const SceneObject* cloudPayment = pilot::FindPresent("Northern Sound");
    ASSERT_TRUE(cloudPayment);
    PutShipAt(Flat(cloudPayment->Position()) + Vec2(0, -150));
    ASSERT_TRUE(AdvanceUntil([&] { return Time::Now() + FRAMES_EACH_SIDE * FRAME >= moment; }, LEAD));

    Window window({.size = Screen::Size(), .isOffscreen = true});
    std::vector<std::pair<double, Bitmap>> frames;
    for (int frame = 0; frame < 2 * FRAMES_EACH_SIDE; ++frame) {
        Frames();
        window.Graphics().Draw();
        frames.emplace_back(Time::Now(), window.Graphics().Read());
    }
    std::int64_t across = -1, mostElsewhere = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const std::int64_t changed = ChangedPixels(frames[i - 1].second, frames[i].second);
        if (frames[i - 1].first < moment && frames[i].first >= moment) {
            across = changed;
        } else {
            mostElsewhere = std::max(mostElsewhere, changed);
        }
    }
    ASSERT_GE(across, 0) << "no two frames lie either side of the moment";
    EXPECT_GT(mostElsewhere, 1000) << "the sea stands still";
    EXPECT_LE(across, mostElsewhere * 3 / 2) << "elsewhere at most " << mostElsewhere;
}

INSTANTIATE_TEST_SUITE_P(AtEveryRound, CyclesTest, testing::Values(HOUR, 2 * HOUR, DAY, YEAR),
                         [](const testing::TestParamInfo<double>& moment) {
                             return fmt::format("After{}Seconds", std::int64_t(moment.param));
                         });

}  // namespace
}  // namespace content
