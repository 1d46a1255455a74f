/*
 * Tests the automatic pilot from both sides. Three tests run it as a separate program on a script
 * and read its JSON answers, its errors and its exit code; the other two use the same player and
 * search functions inside the test process. The child runs of one test share a data folder, so a
 * later run carries on from the save of an earlier one.
 */
#include <csignal>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/ports/PortZone.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/render/Bitmap.h"
#include "engine/system/Files.h"
#include "ship/health/HealthSystem.h"
#include "ship/upgrades/Upgrade.h"
#include "tests/pilot/GameTest.h"
#include "tests/pilot/player/Player.h"
#include "tests/support/Process.h"
#include "tests/support/Sanitizers.h"

namespace {

using namespace engine;
using namespace game;
using namespace pilot;
using nlohmann::json;
using test::Process;
using testing::HasSubstr;

class PilotTest : public test::GameTest {
protected:
    Process Pilot(const std::string& script) const {
        return Process({Process::Built("pilot"), "--data-dir", dataFolder.Path() / "data", "--size", "200x400"},
                       script);
    }

    // Keeps only lines that begin with a brace and skips any other output. Read it after Wait(),
    // when the output is complete.
    static std::vector<json> AnswersOf(const Process& pilot) {
        std::vector<json> answers;
        std::istringstream lines(pilot.Output());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with('{')) answers.push_back(json::parse(line));
        }
        return answers;
    }
};

TEST_F(PilotTest, AScriptSailsReportsAndTakesPictures) {
    // The blank in the name checks that a shot takes the rest of the line as its path.
    const auto picture = dataFolder.Path() / "a picture.png";
    const Vec2 goal = Vec2(PositionData().X, PositionData().Z) + 250.f;
    // The comment and the empty line must be passed over. Two reports and one census make the
    // three answers expected below.
    Process pilot = Pilot(
        fmt::format("# A comment\n\nsail {} {}\nreport\nstick 0 -1\nwait 1\nrelease\naway 60\nreport\ncensus\nshot {}",
                    goal.x, goal.y, picture.native()));
    ASSERT_EQ(pilot.Wait(), 0) << pilot.Errors();

    const auto answers = AnswersOf(pilot);
    ASSERT_EQ(answers.size(), 3);
    EXPECT_LT(glm::distance(Vec2(float(answers[0]["x"]), float(answers[0]["z"])), goal), 20);
    // Holding the stick at 0 -1 must have taken the ship more than 20 units down the z axis from
    // the goal.
    EXPECT_LT(answers[1]["z"], goal.y - 20);
    EXPECT_EQ(answers[1]["save"]["MoneyCount"], answers[1]["coins"]);
    EXPECT_EQ(answers[2]["PlayerUnit"], 1);
    // The picture has the size given on the pilot's command line.
    EXPECT_EQ(Bitmap::FromPng(files::Read(picture).value()).value().size, Int2(200, 400));
}

TEST_F(PilotTest, ACommandThatCannotBeDoneEndsTheRunWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {{"fly", "no such command"},
                                                         {"wait soon", "expected a number"},
                                                         {"tap Nothing", "not on the screen"},
                                                         {"sail Atlantis", "there is no \"Atlantis\""},
                                                         {"sail 1e9 -1e9", "no way"}};
    for (const auto& [command, reason] : cases) {
        Process pilot = Pilot(fmt::format("wait 0.1\n{}\nreport\n", command));
        EXPECT_EQ(pilot.Wait(), 1);
        EXPECT_THAT(pilot.Errors(), HasSubstr(fmt::format("line 2: {}: ", command)));
        EXPECT_THAT(pilot.Errors(), HasSubstr(reason));
        EXPECT_EQ(pilot.Output(), "");
    }
}

TEST_F(PilotTest, WhatWasEarnedSurvivesACrash) {
    Process crashed = Pilot("play 150\nreport\nkill\n");
    // A process ended by a signal is reported as 128 plus its number, here 128 + 9 = 137. SIGKILL
    // cannot be caught, so nothing can be saved on the way out.
    ASSERT_EQ(crashed.Wait(), 128 + SIGKILL) << crashed.Errors();
    Process resumed = Pilot("report\n");
    ASSERT_EQ(resumed.Wait(), 0) << resumed.Errors();

    // In the first run, answer 0 comes from play and answer 1 from the report just before the
    // kill; the second run only reports.
    const json before = AnswersOf(crashed).at(1), after = AnswersOf(resumed).at(0);
    EXPECT_GT(AnswersOf(crashed)[0]["cloudsOpen"], 0);
    EXPECT_EQ(after["coins"], before["coins"]);
    EXPECT_EQ(after["save"]["UpgradeLevels"], before["save"]["UpgradeLevels"]);
    EXPECT_EQ(after["save"]["TutorialData"], before["save"]["TutorialData"]);
}

TEST_F(PilotTest, APlayerWhoIsSunkPlaysOn) {
    Start(SkipTutorial);
    const auto sinkAfter = [](float seconds) {
        Ship().After(seconds, [] { Ship().HealthSystem().ApplyDamage(1'000'000); });
    };
    sinkAfter(1);
    // Sinking during a plain trip has to end it with an error instead of leaving the player
    // steering forever.
    EXPECT_THROW(player->Sail(PlaceOf(Ship()) + Vec2(0, 500)), Failure);

    std::ostringstream timeline;
    // Sinks the ship a second time, 20 seconds into a play of 300, so that Play() has to recover
    // and still open a cloud.
    sinkAfter(20);
    EXPECT_GT(Play(*player, 300, timeline).cloudsOpen, 0) << timeline.str();
    EXPECT_THAT(timeline.str(), HasSubstr("Sunk"));
}

TEST_F(PilotTest, TheLongestShipFindsItsWayIntoEveryTradeZoneAndNoOther) {
    // Gives every upgrade a level of 99, for the ship that is hardest to fit into a zone.
    StartInOpenWorld([](SaveGame& save) { save.UpgradeLevels.assign(UPGRADE_COUNT, 99); });
    const auto zones = pilot::AllPresent<PortZone>();
    ASSERT_FALSE(zones.empty());
    for (const auto& zone : zones) {
        if (!pilot::IsPresent(*zone->_trigger)) continue;
        player->Sail(zone->_trigger->Object());
        std::vector<Ref<PortZone>> entered;
        // Looks at all zones, not just the one sailed to, so a ship that reaches into a
        // neighbour's zone fails as well.
        std::ranges::copy_if(zones, std::back_inserter(entered),
                             [](const auto& each) { return each->_trigger->HasPlayer(); });
        EXPECT_TRUE(entered == std::vector{zone})
            << zone->_trigger->Object().Name() << ", in " << entered.size() << " zones";
    }
}

}  // namespace
