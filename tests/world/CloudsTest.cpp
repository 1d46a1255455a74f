/*
 * Builds small worlds of clouds by hand and checks how paying for one opens the next, what of it
 * reaches the save, and what follows the clouds: switches, cameras and the list that looks ahead.
 * Money paid into a cloud's holder goes on to its resource loader, and a cloud can be paid for
 * while its loader's object is active. Most tests load the world, pay, restart and load it again,
 * since a cloud that comes back open must not repeat its events. Scene objects do not outlive a
 * restart, so the world has to be built anew after each one.
 */
#include "core/currency/CurrencyHolder.h"
#include "core/loaders/ResourceLoader.h"
#include "core/save/GameSaver.h"
#include "core/save/SpecialObjectSaver.h"
#include "core/startup/GameStateController.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CutSceneCameras.h"
#include "ship/units/PlayerUnit.h"
#include "tests/support/TestEngine.h"
#include "world/clouds/CloudBigPack.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudsSaver.h"
#include "world/clouds/GlobalCloudsList.h"
#include "world/switches/CloudSwitches.h"

namespace game {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int COST = 100;

/// Two world parts: A leads to B and to the crystal-priced C, both lead to D, and B also gates E in the other part.
class CloudsTest : public test::EngineTest {
protected:
    // Wires up by hand the parts a cloud needs. The parent must have a CloudsSaver on itself or
    // above it, for the cloud is entered in that saver's list.
    static CloudPack& AddCloud(SceneObject& parent, char name) {
        SceneObject& object = parent.AddChild({name});
        auto& cloud = object.Add<CloudPack>();
        cloud.ID = name;
        cloud._unlockCost = COST;
        cloud._resourceLoader = object.AddChild("Loader").Add<ResourceLoader>();
        cloud._moneyHolder = object.Add<CurrencyHolder>([](auto& holder) { holder._moneyCount = 0; });
        // Without this link the coins would stay in the holder and the loader would never fill.
        cloud._moneyHolder->OnMoneyAdded.Add(cloud._resourceLoader, &ResourceLoader::LoadResource);
        cloud._visualRoot = object.AddChild("Visual");
        cloud._collidersRoot = object.AddChild("Colliders");
        parent.GetInParents<CloudsSaver>()->_clouds.emplace_back(cloud);
        return cloud;
    }

    static void AddPart(const SceneObject::Builder& build) {
        Spawn([&](SceneObject& part) {
            part.SetName(CloudsSaver::OBJECT_NAME);
            // The saver comes before the build, because AddCloud looks for it from the part
            // upward.
            part.Add<CloudsSaver>();
            build(part);
        });
    }

    // The callback runs once the four clouds of the first part are linked, and while that part is
    // still being built, so what it adds is there from the start.
    void Load(const std::function<void(CloudPack& a, CloudPack& b)>& addMore = [](auto&, auto&) {}) {
        AddPart([&](SceneObject& part) {
            auto &a = AddCloud(part, 'A'), &b = AddCloud(part, 'B'), &c = AddCloud(part, 'C'), &d = AddCloud(part, 'D');
            // The null here and the name Nowhere below are gaps on purpose: a link that leads to
            // no cloud must not stop the others from opening.
            a._nextCloudsForUnlock = {b, nullptr, c};
            b._nextCloudsForUnlock = c._nextCloudsForUnlock = {d};
            b._nextCloudsForUnlockFromOtherScene = {"E", "Nowhere"};
            c.MoneyHolder().SetCurrencyType(CurrencyType::Crystal);
            addMore(a, b);
        });
        AddPart([](SceneObject& part) { AddCloud(part, 'E')._unlockingCloudName = "B"; });
        Make<GlobalCloudsList>();
        *GameStateController::CurrentGameState = GameState::Playmode;
        Frames(3);
    }

    // The name must be that of a loaded cloud, as the result is dereferenced unchecked.
    static CloudPack& Cloud(const char* name) { return *Ref<CloudPack>(CloudPack::Find(name)); }
    static void Pay(const char* name, int amount = COST) { Cloud(name).MoneyHolder().AddMoney(amount); }
    static CloudData& Record(const char* name) { return CloudsSaver::RecordOf(Cloud(name)); }

    static std::string Names(const GlobalCloudsList::Clouds& clouds) {
        std::string names;
        for (const auto& cloud : clouds) names += cloud->Object().Name();
        return names;
    }
    // The clouds that take money now, as a string of their names: "BC" means that B and C can be
    // paid for.
    static std::string Payable() {
        auto clouds = SceneObject::FindAll<CloudPack>();
        std::erase_if(clouds, [](const auto& cloud) { return !cloud->ResourceLoader().Object().IsActive(); });
        return Names(clouds);
    }
};

TEST_F(CloudsTest, OpenInChainsAcrossWorldPartsAndComeBackSilently) {
    Load();
    EXPECT_EQ(Payable(), "A");
    Pay("A");
    // A is gone from the string as well: an open cloud takes no more money.
    EXPECT_EQ(Payable(), "BC");
    Pay("B");
    Pay("E", 40);
    // E has 40 of its 100 coins when its price rises to 150, so 110 are still due. After the
    // restart 109 must leave it locked and one more coin open it.
    Cloud("E").SetTargetMoneyCount(150);
    // D is payable with C still unpaid, so one of the two clouds that lead to it is enough.
    EXPECT_EQ(Payable(), "CDE");
    EXPECT_THAT(log, Contains(HasSubstr("Analytics")));

    Restart();
    // The first run's purchases have logged analytics, which would hide whether the load logs any.
    log.clear();
    Load();
    EXPECT_EQ(Payable(), "CDE");
    EXPECT_THAT(log, Not(Contains(HasSubstr("Analytics"))));
    EXPECT_FALSE(Cloud("B").TriggerCamera());
    EXPECT_FALSE(Cloud("B")._collidersRoot->IsActive());
    Pay("E", 109);
    EXPECT_FALSE(Cloud("E").IsUnlocked());
    Pay("E", 1);
    EXPECT_TRUE(Cloud("E").IsUnlocked());
}

TEST_F(CloudsTest, AnUnlockIsSavedAtOnceAlsoAfterTheContinentWasHidden) {
    Load();
    Pay("A", 30);
    // A part payment is not recorded at once; hiding and showing the part brings the 30 coins into
    // the record. The last 70 make up the 100, and that unlock is recorded without any such help.
    EXPECT_EQ(Record("A").MoneyCount, 0);
    SceneObject& part = *Cloud("A").Object().Parent();
    part.SetActive(false).SetActive(true);
    EXPECT_EQ(Record("A").MoneyCount, 30);
    Pay("A", 70);
    EXPECT_TRUE(Record("A").IsUnlocked);

    // B opens while its part is inactive, and its record must say so once the part is active
    // again.
    CloudPack& opensUnheard = Cloud("B");
    part.SetActive(false);
    opensUnheard.SilentUnlock();
    part.SetActive(true);
    EXPECT_TRUE(Record("B").IsUnlocked);
}

TEST_F(CloudsTest, ARecordPaidInFullOpensItsCloudOnceLoadedAndOneBelowNothingIsUnpaid) {
    // Paid in full but not open: the last coins were in the air when the game ended, and land now.
    GameSaver::Save().CloudsData = {{'A', false, 5000, -7}, {'B', false, -20, 0}};
    Load();
    EXPECT_TRUE(Cloud("A").IsUnlocked());
    // Were the -20 coins counted, 120 would be due, and the stored price of 0 must not replace the
    // cloud's own 100.
    EXPECT_EQ(Cloud("B").ResourceLoader().CountToFillLoader(), COST);
}

TEST_F(CloudsTest, OnlyARaisedPriceIsKeptSoThatAPriceChangedInTheTablesReachesTheSave) {
    Load();
    Pay("B", 30);
    Cloud("D").SetTargetMoneyCount(COST + 50);
    GameSaver::SaveChanged();
    Frames();
    EXPECT_EQ(Record("B").MoneyCount, 30);
    // A record holds -1 while the price was not raised, so B's price is taken from the cloud at
    // the next load: 100 less 30 paid leaves 70. D keeps its raised 150.
    EXPECT_EQ(Record("B").TargetMoneyCount, -1);
    EXPECT_EQ(Record("D").TargetMoneyCount, COST + 50);

    Restart();
    Load();
    EXPECT_EQ(Cloud("B").ResourceLoader().CountToFillLoader(), COST - 30);
    EXPECT_EQ(Cloud("D").UnlockCost(), COST + 50);
}

// These clouds have no links to each other, so the order comes from the pack alone, with just one
// of them payable at a time.
TEST_F(CloudsTest, ABigPackOpensOneCloudAfterAnother) {
    AddPart([](SceneObject& part) {
        part.Add<CloudBigPack>();
        for (char name : {'X', 'Y', 'Z'}) AddCloud(part, name);
    });
    Frames();
    for (const char* name : {"X", "Y", "Z"}) {
        EXPECT_EQ(Payable(), name);
        Pay(name);
    }
}

TEST_F(CloudsTest, TheRegistryLooksAheadThroughCoinPricedClouds) {
    Load();
    const auto next = [](int count) {
        return Names(GlobalCloudsList::GetSpecificNumberOfLockedCloudsWithCoinFilter(count));
    };
    EXPECT_EQ(next(0), "");
    // A is payable already and does not count as a next one. B follows it, C is passed over for
    // its crystal price, and D is reached through B.
    EXPECT_EQ(next(2), "BD");
    EXPECT_THAT(log, Not(Contains("Not enough clouds")));
    // Only three clouds qualify, so asking for nine gives those and logs the shortage, which
    // asking for two must not do.
    EXPECT_EQ(next(9), "BDE");
    EXPECT_THAT(log, Contains("Not enough clouds"));

    Pay("A");
    // D comes twice, as both B and C are payable now and lead to it.
    EXPECT_EQ(Names(GlobalCloudsList::GetNextLockedClouds()), "DDE");
}

TEST_F(CloudsTest, SwitchesFollowTheirClouds) {
    std::vector<Ref<SceneObject>> objects;
    Ref<SceneObject> layered;
    int announcements = 0;
    const auto addSwitches = [&](CloudPack& a, CloudPack&) {
        // The callback runs again after the restart, when the objects of the first load are gone.
        objects.clear();
        const auto add = [&]() -> SceneObject& { return *objects.emplace_back(a.Object().AddChild("Switch")); };
        add().Add<EnableObjectByCloud>();
        add().Add<EnableObjectByCloud>().isEnable = false;
        add().Add<UnlockableObjectHider>();
        for (const bool all : {true, false}) {
            auto& several = add().Add<EnableObjectByClouds>();
            // One switch waits for all its clouds and then hides its object, the other shows its
            // object as soon as any of them is open.
            several.enableFromAllClouds = several.isReverse = all;
            several.clouds = {a};
            several.cloudsFromAnotherScenes = {"E", "Nowhere"};
            several.OnConditionMet.Add([&] { ++announcements; });
        }
        layered = a.Object().AddChild("Layered").Add<SwitchLayersByCloud>().Object();
    };
    const auto shown = [&] {
        std::string states;
        for (const auto& object : objects) states += object->IsActive() ? '#' : '.';
        return states + std::to_string(layered->Layer());
    };

    Load(addSwitches);
    // One sign for each switch in the order they were added, # for active, and then the layer: 10
    // while A is locked and 0 once it is open.
    EXPECT_EQ(shown(), ".#.#.10");
    Pay("A");
    EXPECT_EQ(shown(), "#.###0");
    EXPECT_EQ(announcements, 1);
    Cloud("E").Unlock();
    // With A and E both open the fourth switch has all its clouds and turns off; the name Nowhere
    // does not hold it back.
    EXPECT_EQ(shown(), "#.#.#0");
    EXPECT_EQ(announcements, 3);

    Restart();
    Load(addSwitches);
    EXPECT_EQ(shown(), "#.#.#0");
    // The counter lives on through the restart, so an unchanged 3 means that loading announced
    // nothing.
    EXPECT_EQ(announcements, 3);
}

TEST_F(CloudsTest, AOneShotFlagComesBackByItsOwnEventEvenFromAShortArray) {
    std::vector<std::string> events;
    const auto makeSaver = [&]() -> auto& {
        auto& saver = Make<SpecialObjectSaver>([](auto& fresh) { fresh._uniqueID = 7; });
        saver.OnActivated.Add([&] { events.emplace_back("now"); });
        saver.OnActivatedFromSave.Add([&] { events.emplace_back("saved"); });
        Load();
        return saver;
    };
    // The array holds one flag and the saver's index is 7, so activating it has to make room
    // first.
    GameSaver::Save().SpecialsSave = {true};
    makeSaver().Activate();
    Restart();
    EXPECT_TRUE(makeSaver().IsInitialized());
    EXPECT_THAT(events, ElementsAre("now", "saved"));
}

class CutSceneTest : public CloudsTest {
protected:
    // Trigger and view are kept in the fixture, so a test drives the camera added last.
    template <class Camera>
    Camera& AddCamera(SceneObject& object) {
        auto& camera = object.Add<Camera>();
        camera._playerTrigger = trigger = object.Add<PlayerTrigger>();
        camera._cameraObject = view = object.AddChild("View");
        camera._vcam = view->Add<VirtualCamera>();
        camera._startDisableDelay = camera._disableDelay = 1;
        return camera;
    }
    // The clock runs on from call to call: 0.5 and then 1 ask at 0.5 s and at 1.5 s.
    bool ShowsAfter(double seconds) {
        Advance(seconds);
        return view->IsActive();
    }

    PlayerUnit ship;
    Ref<PlayerTrigger> trigger;
    Ref<SceneObject> view;
};

TEST_F(CutSceneTest, ACloudIsShownToAShipThatWaitsAndAfterItsPurchaseButNotAtLoad) {
    const auto addCamera = [this](CloudPack& a, CloudPack&) {
        auto& camera = AddCamera<CloudAreaCamera>(a.Object());
        camera._cloudPack = a;
        camera._enableDelay = 1;
    };
    Load(addCamera);
    trigger->OnTriggerEnterEvent.Raise(ship);
    EXPECT_FALSE(ShowsAfter(0.5));
    EXPECT_TRUE(ShowsAfter(1));
    trigger->OnTriggerExitEvent.Raise(ship);
    EXPECT_FALSE(ShowsAfter(0));

    // The ship has left the trigger, so it is the purchase alone that shows the cloud. The view is
    // on after 1.5 s and off again at 2.5 s.
    Pay("A");
    EXPECT_TRUE(ShowsAfter(1.5));
    EXPECT_FALSE(ShowsAfter(1));

    Restart();
    Load(addCamera);
    EXPECT_FALSE(ShowsAfter(1.5));
}

TEST_F(CutSceneTest, TheTankerIsShownOnceForEachArming) {
    auto& camera = Spawn([this](SceneObject& object) { AddCamera<TankerCamera>(object); }).Require<TankerCamera>();
    // The last round enters the trigger without a new Init, and the showing before it must have
    // used up the arming.
    for (const bool isArmed : {false, true, false}) {
        if (isArmed) camera.Init();
        trigger->OnTriggerEnterEvent.Raise(ship);
        EXPECT_EQ(ShowsAfter(1.5), isArmed);
        EXPECT_FALSE(ShowsAfter(1));
    }
}

}  // namespace
}  // namespace game
