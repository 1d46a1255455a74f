/*
 * Records which hooks an UnlockableBuildableObject receives, and in what order, as the cloud above
 * it is paid for, unlocked directly, restored from the save or absent. LoadCloud builds the cloud
 * with its payment zone and a Witness below it, and the tests compare the witness's list after
 * each step. What was heard accumulates, so each expectation repeats the earlier entries.
 */
#include "core/currency/CurrencyHolder.h"
#include "core/loaders/ResourceLoader.h"
#include "core/unlock/UnlockableBuildableObject.h"
#include "tests/support/TestEngine.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudsSaver.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

/// Notes the hooks that it gets.
struct Witness : UnlockableBuildableObject {
    std::vector<std::string> heard;

    // Subscribes to its own event in the constructor, so that nothing raised once it has been
    // added is missed.
    Witness() {
        OnUnlocked.Add([this] { heard.push_back("unlocked"); });
    }
    void OnCloundNotUnlocked() override { heard.push_back("locked"); }
    void OnUnlockedAndBuilded() override { heard.push_back("open"); }
    void OnUnlockedAndBuildedBySave() override { heard.push_back("open by save"); }
};

class UnlockTest : public test::EngineTest {
protected:
    /// A cloud that costs 10, with a witness under it.
    Witness& LoadCloud(bool hasSite = false) {
        SceneObject& root = Spawn([&](SceneObject& clouds) {
            SceneObject& object = clouds.AddChild("Cloud");
            cloud = object.Add<CloudPack>();
            cloud->_unlockCost = 10;
            cloud->_resourceLoader = object.AddChild("Zone").Add<ResourceLoader>();
            cloud->_moneyHolder = object.Add<CurrencyHolder>();
            // The purse starts empty, so the cloud's progress towards its cost of 10 comes from
            // the test's own payments.
            cloud->_moneyHolder->_moneyCount = 0;
            cloud->_visualRoot = cloud->_collidersRoot = object.AddChild("Puffs");
            clouds.Add<CloudsSaver>()._clouds = {cloud};
            object.AddChild("Witness").Add<Witness>().SetHasBuildableObjectComponent(hasSite);
        });
        // Lets the components start, so the first hook has already been heard when the witness is
        // returned.
        Frames(2);
        return *root.GetInChildren<Witness>();
    }

    Ref<CloudPack> cloud;
};

TEST_F(UnlockTest, OpensOnceWhenItsCloudIsPaidAndAgainAfterARestart) {
    Witness& witness = LoadCloud();
    // 9 of 10 leaves it locked. The next 5 bring it to 14 and open it; the last 5 are not taken,
    // so the count stays at 14 and no hook repeats.
    cloud->ResourceLoader().LoadResource(9);
    EXPECT_THAT(witness.heard, ElementsAre("locked"));
    cloud->ResourceLoader().LoadResource(5);
    cloud->ResourceLoader().LoadResource(5);
    EXPECT_EQ(cloud->ResourceLoader().CurrentCount(), 14);
    EXPECT_THAT(witness.heard, ElementsAre("locked", "unlocked", "open"));

    Restart();
    // The cloud is built again from nothing, so its opening can come only from the save; "locked"
    // is not heard this time.
    EXPECT_THAT(LoadCloud().heard, ElementsAre("unlocked", "open", "open by save"));
}

TEST_F(UnlockTest, ASiteOpensOnlyWhenItIsBuiltAsWell) {
    Witness& witness = LoadCloud(true);
    // With a site, unlocking the cloud is only half of the condition, and "open" waits for
    // OnBuilded.
    cloud->Unlock();
    EXPECT_THAT(witness.heard, ElementsAre("locked", "unlocked"));
    witness.OnBuilded();
    EXPECT_THAT(witness.heard, ElementsAre("locked", "unlocked", "open"));
}

TEST_F(UnlockTest, ALatecomerCatchesUpWithItsCloud) {
    LoadCloud();
    // Added when the cloud has already started but is still closed, so it hears "locked" first;
    // the one added after opening skips that and gets the rest at once.
    auto& beforeOpening = cloud->Object().AddChild("Early").Add<Witness>();
    Frames();
    cloud->Unlock();
    auto& afterOpening = cloud->Object().AddChild("Late").Add<Witness>();
    Frames();
    EXPECT_THAT(beforeOpening.heard, ElementsAre("locked", "unlocked", "open"));
    EXPECT_THAT(afterOpening.heard, ElementsAre("unlocked", "open"));
}

TEST_F(UnlockTest, OutsideCloudsItIsOpenWithoutBeingUnlocked) {
    // With no cloud above it there is nothing to unlock, so "unlocked" is not raised.
    auto& witness = Make<Witness>();
    Frames();
    EXPECT_THAT(witness.heard, ElementsAre("open by save"));
}

}  // namespace
}  // namespace game
