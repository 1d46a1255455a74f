/*
 * Checks how an artifact finds its state in the save, be it from the old flags or from a stored
 * name that is not known.
 */
#include "core/save/GameSaver.h"
#include "tests/support/TestEngine.h"
#include "world/artifacts/ArtifactData.h"

namespace game {
namespace {

using ArtifactDataTest = test::EngineTest;
using enum ArtifactState;

TEST_F(ArtifactDataTest, OldFlagsBecomeAStateOnceAndOnlyForOldArtifacts) {
    struct Case {
        const char* id;
        bool useOldSave;
        int startPointId, endPointId;
        ArtifactState expected;
    };
    // Flags 0 and 1 are set, 2 is not: start 0 with end 1 is Complete, start 0 with end 2 is Ship,
    // and an end without its start is None, as are indexes past the three flags.
    const Case cases[] = {
        {"delivered", true, 0, 1, Complete},    {"aboard", true, 0, 2, Ship}, {"end flag alone", true, 2, 1, None},
        {"beyond the flags", true, 7, 8, None}, {"new", false, 0, 1, None},
    };
    GameSaver::Save().SpecialsSave = {true, true, false};
    GameSaver::SaveChanged();

    for (const bool isFirstRun : {true, false}) {
        Restart();
        for (const Case& row : cases) {
            SCOPED_TRACE(row.id);
            ArtifactData artifact;
            artifact.id = row.id;
            artifact.useOldSave = row.useOldSave;
            artifact.startPointId = row.startPointId;
            artifact.endPointId = row.endPointId;
            int changes = 0;
            artifact.onStateChanged.Add([&] { ++changes; });

            EXPECT_EQ(artifact.State(), row.expected);
            EXPECT_EQ(artifact.State(), row.expected);
            // One change at most, though the state was read twice; after the second restart the
            // same state comes back without any.
            EXPECT_EQ(changes, isFirstRun && row.expected != None);
        }
    }
}

TEST_F(ArtifactDataTest, AnUnknownStateIsRepairedInTheFile) {
    GameSaver::Save().ArtifactsData.push_back({"idol", "Lost"});
    ArtifactData artifact;
    artifact.id = "idol";
    EXPECT_EQ(artifact.State(), None);

    // Nothing but the reading above can have caused the repair that is found after the restart.
    Restart();
    EXPECT_EQ(GameSaver::Save().ArtifactsData.front().State, "None");
}

}  // namespace
}  // namespace game
