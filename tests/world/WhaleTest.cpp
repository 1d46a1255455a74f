/*
 * Checks which whale of a chain is shown and when the saved index moves on. The chain is built by
 * hand from two spots, and a test raises the trigger's event itself instead of sailing there.
 */
#include "core/save/GameSaver.h"
#include "tests/ship/SailingTest.h"
#include "world/portals/Whale.h"

namespace game {
namespace {

using namespace engine;

class WhaleTest : public test::SailingTest {
protected:
    void MakeChain(int savedIndex) {
        // Written before the chain is made, since the index chooses the spot as the chain starts.
        GameSaver::Save().WhaleID = savedIndex;
        chain = Spawn([](SceneObject& root) {
            root.Add<WhaleLogic>();
            for (const char* name : {"first", "second"}) {
                SceneObject& spot = root.AddChild(name);
                spot.Add<Whale>()._playerTrigger = spot.Add<PlayerTrigger>();
            }
        });
    }
    std::string Shown() const {
        std::string names;
        // Hidden whales are not found, so the text is empty when none is shown.
        for (const auto& whale : chain->GetAllInChildren<Whale>()) names += whale->Object().Name();
        return names;
    }

    Ref<SceneObject> chain;
};

TEST_F(WhaleTest, TheSavedIndexChoosesTheSpot) {
    // A negative index counts as the first spot, and one past the last shows no whale.
    for (const auto& [saved, shown] : {std::pair{-4, "first"}, {1, "second"}, {2, ""}, {99, ""}}) {
        MakeChain(saved);
        EXPECT_EQ(Shown(), shown) << saved;
    }
}

TEST_F(WhaleTest, AVisitCountsOnceTheWhaleHasDivedEvenAfterOneThatWasCutShort) {
    MakeChain(0);
    Whale& whale = *chain->GetInChildren<Whale>();
    whale._playerTrigger->OnTriggerEnterEvent.Raise(*ship);
    // Switching the chain off and on cuts the first visit short. The second must still work, and
    // the two together move the index by one, only after the dive.
    chain->SetActive(false).SetActive(true);
    whale._playerTrigger->OnTriggerEnterEvent.Raise(*ship);
    Advance(1);
    EXPECT_EQ(Shown(), "first");

    whale.StartDisabling();
    Frames(2);
    EXPECT_EQ(Shown(), "second");
    EXPECT_EQ(GameSaver::Save().WhaleID, 1);
}

}  // namespace
}  // namespace game
