/*
 * Plays the artifact quest: taking artifacts from shrines, bringing them to their keepers, and
 * spending the crystals earned on the gate between two continents. The fixture opens all clouds
 * except the gate's and finds shrines and keepers by their artifact's place in the content list.
 * Most tests set the ship down at a holder and wait, and restart partway to see what the save
 * keeps. The last ones cover old saves, portals, continents and whales.
 */
#include "content/quest/Artifacts.h"
#include "content/tables/WorldTables.h"
#include "core/currency/CurrencyHolder.h"
#include "core/ports/Port.h"
#include "core/save/SavePosition.h"
#include "core/zones/PlayerTrigger.h"
#include "engine/render/Camera.h"
#include "engine/system/Files.h"
#include "presentation/tweens/SpecialTweens.h"
#include "ship/upgrades/UpgradeSystem.h"
#include "tests/pilot/GameTest.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/artifacts/ArtifactHolders.h"
#include "world/artifacts/ArtifactsManager.h"
#include "world/artifacts/EmodjiController.h"
#include "world/artifacts/GateController.h"
#include "world/artifacts/GateShower.h"
#include "world/clouds/CloudPack.h"
#include "world/continents/ContinentMarker.h"
#include "world/portals/PortalLogic.h"
#include "world/portals/Whale.h"

namespace game {
namespace {

using namespace engine;
using test::Crystals;
using test::PlaceOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using enum ArtifactState;
using Continent = ContinentCloudsManager::Continent;

class QuestTest : public test::GameTest {
protected:
    /// With every cloud open but the gate's.
    void StartBeforeTheGate(const SaveEdit& prepare = {}) {
        StartInOpenWorld([&](SaveGame& save) {
            GateRecord(save).IsUnlocked = false;
            // Long enough to carry an artifact; a ship at level 0 is turned away as too weak.
            save.UpgradeLevels[0] = 10;
            // Runs last, so a test can override the gate and the ship's length set above.
            if (prepare) prepare(save);
        });
        player->Wait(3);
    }
    // Finds the gate's cloud by name in the first part of the world that has a gate, and returns
    // its record, adding one if the save has none.
    static CloudData& GateRecord(SaveGame& save) {
        for (const auto& part : content::Tables().parts) {
            if (part.quest.gate)
                return save.CloudsData.FindOrAdd(
                    {std::ranges::find(part.clouds, part.quest.gate->cloud, &content::CloudRow::name)->id});
        }
        throw std::logic_error("The world has no gate");
    }
    static void DeliverAll(SaveGame& save) {
        for (const auto& artifact : content::Artifacts()->Artifacts())
            save.ArtifactsData.FindOrAdd({artifact->Id()}).State = "Complete";
    }

    static GateController& Gate() { return *All<GateController>().at(0); }
    static CloudPack& GateCloud() { return *Gate().Object().GetInParents<CloudPack>(); }
    // A socket without a crystal is scaled down to zero, so any scale above that counts as lit.
    static std::ptrdiff_t LitSockets() {
        return std::ranges::count_if(Gate().crystals,
                                     [](const auto& socket) { return socket->Object().LocalScale().x > 0; });
    }
    // Goes from a place in the content list to the artifact's id, then to the holder with that id,
    // so shrine i and keeper i always belong together.
    template <class Holder>
    static Holder& HolderOf(std::size_t artifact) {
        const std::string& id = content::Artifacts()->Artifacts().at(artifact)->Id();
        return Nearest<Holder>([&](Holder& holder) { return holder.ArtifactId() == id; });
    }
    static GetArtifactHolder& Shrine(std::size_t artifact) { return HolderOf<GetArtifactHolder>(artifact); }
    static GiveArtifactHolder& Keeper(std::size_t artifact) { return HolderOf<GiveArtifactHolder>(artifact); }
    static std::vector<ArtifactState> States() {
        std::vector<ArtifactState> states;
        for (const auto& artifact : content::Artifacts()->Artifacts()) states.push_back(artifact->State());
        return states;
    }
    static Ref<SceneObject> ArrowTarget() { return test::Ship().PlayerArrowHandler().Target(); }
    static bool IsShown(Continent continent) {
        return Nearest<ContinentMarker>([&](auto& marker) { return marker.Continent() == continent; }).IsActive();
    }

    // The default pause is long enough for an artifact to be taken or handed over; a test that
    // watches what follows asks for more.
    void Visit(const BaseArtifactHolder& holder, double seconds = 2.5) {
        player->ClearScreen();
        PutShipAt(PlaceOf(*holder.trigger));
        player->Wait(seconds);
    }
    void RestartAt(const SavePosition& point) {
        // The position is worked out while the lambda is being made, before the start does away
        // with the world that the point belongs to.
        Start([place = PlaceOf(point)](SaveGame& save) { save.LastPosition = {place.x, place.y}; });
        player->Wait(3);
    }
};

TEST_F(QuestTest, ArtifactsAreCarriedHomeAcrossRestartsAndTheirCrystalsOpenTheWayToEurope) {
    StartBeforeTheGate();
    for (std::size_t i = 0; i < States().size(); ++i) {
        Visit(Shrine(i));
        // Ship is the artifact's state here, brought in by the using enum above; the vessel itself
        // is always written test::Ship().
        ASSERT_EQ(States()[i], Ship) << Shrine(i).ArtifactId();
        EXPECT_TRUE(Shrine(i).artifact->Object().IsWithin(test::Ship().Object()));

        // Restarts with the artifact aboard: the hold must show it again, the shrine must not, and
        // the arrow must still lead to its keeper.
        Restart();
        player->Wait(3);
        EXPECT_TRUE(test::Ship().ArtifactsManager().Artifact->Object().IsActive());
        EXPECT_FALSE(Shrine(i).artifact->Object().IsActive());
        EXPECT_TRUE(ArrowTarget()->IsWithin(Keeper(i).Object()));

        Visit(Keeper(i));
        EXPECT_EQ(States()[i], Complete);
        EXPECT_EQ(Crystals(), int(i) + 1);
        EXPECT_TRUE(Keeper(i).artifact->IsActive());
    }

    const GateShower& reveal = *All<GateShower>().at(0);
    EXPECT_TRUE(reveal.cam->IsActiveAndEnabled());
    // The third delivery first shows the gate through its own camera; the arrow turns to it within
    // seven seconds.
    ASSERT_TRUE(player->WaitUntil([&] { return ArrowTarget() == reveal.target; }, 7));
    player->Sail(PlaceOf(GateCloud()));
    ASSERT_TRUE(player->WaitUntil([] { return GateCloud().IsUnlocked(); }, 10));
    player->Wait(4);
    // The three crystals have gone from the player into the three sockets.
    EXPECT_EQ(LitSockets(), 3);
    EXPECT_EQ(Crystals(), 0);

    // A point 700 units behind the gate; the next line sails to one 900 units in front of it.
    // Passing between the two has to swap the continent shown.
    const Vec2 west = PlaceOf(GateCloud()) - Flat(Gate().Object().Forward()) * 700.f;
    player->Sail(Flat(Gate().Object().ToWorld(FORWARD * 900.f)));
    EXPECT_TRUE(IsShown(Continent::Europe) && !IsShown(Continent::America));
    EXPECT_TRUE(Gate().Object().IsActive());
    player->Sail(west);
    EXPECT_TRUE(IsShown(Continent::America) && !IsShown(Continent::Europe));
}

TEST_F(QuestTest, AShortShipASecondArtifactAndTheWrongKeeperAreAllRefused) {
    // Replaces the fixture's length of 10 by 0, which is too short to lift an artifact.
    StartBeforeTheGate([](SaveGame& save) { save.UpgradeLevels[0] = 0; });
    Visit(Shrine(0));
    EXPECT_THAT(States(), ElementsAre(None, None, None));
    EXPECT_THAT(test::VisibleTexts(), Contains(HasSubstr("Too heavy")));

    StartBeforeTheGate();
    Visit(Shrine(0));
    // One artifact is already aboard, so this shrine must keep its own, and the keeper visited
    // next must not accept the one that belongs to another.
    Visit(Shrine(1));
    Visit(Keeper(1));
    EXPECT_THAT(States(), ElementsAre(Ship, None, None));
    EXPECT_EQ(Crystals(), 0);
}

TEST_F(QuestTest, AKeeperBeckonsAsksThanksAndPointsOnAndIsHeardEachTime) {
    StartBeforeTheGate();
    auto& giver = Keeper(0).Object().Require<EmodjiController>();
    std::vector<Ref<SceneObject>> shown;
    // Notes which emoji is active each time one is shown, so the list gives their order as well as
    // their number.
    giver.OnShowEmoji.Add([&] {
        for (const auto& emoji : {giver.handEmoji, giver.pathEmoji, giver.heartEyesEmoji, giver.pathGateEmoji}) {
            if (emoji->IsActive()) shown.push_back(emoji);
        }
    });
    Visit(Keeper(0));
    Visit(Shrine(0));
    // Empties the list while checking it, so the next check sees only what the delivery shows.
    EXPECT_THAT(std::exchange(shown, {}), ElementsAre(giver.pathEmoji, giver.handEmoji));

    // Stays longer than usual, because the thanks and the hint towards the gate come one after the
    // other.
    Visit(Keeper(0), 6);
    std::erase(shown, giver.pathEmoji);  // It may ask once more while the artifact is in the air.
    EXPECT_THAT(shown, ElementsAre(giver.heartEyesEmoji, giver.pathGateEmoji));
    Visit(Shrine(0));
    // Leaving shrinks the bubble to nothing.
    EXPECT_EQ(giver.bubbleTween->Object().LocalScale(), Vec3(0));
}

TEST_F(QuestTest, AKeeperLeftRightAfterADeliveryHidesItsBubble) {
    StartBeforeTheGate();
    const ArtifactsManager& hold = test::Ship().ArtifactsManager();
    // Gone two seconds after the artifact has landed, and gone while it is still in the air.
    for (std::size_t i = 0; i < 2; ++i) {
        Visit(Shrine(i));
        PutShipAt(PlaceOf(*Keeper(i).trigger));
        if (i == 0) {
            ASSERT_TRUE(player->WaitUntil([&] { return States()[i] == Complete; }, 5));
            player->Wait(0.5);
        } else {
            // The artifact has left the hold but has not reached the keeper, so its state is still
            // Ship two frames later.
            ASSERT_TRUE(player->WaitUntil([&] { return !hold.Artifact; }, 5));
            player->Frames(2);
            ASSERT_EQ(States()[i], Ship);
        }
        // Jumps away to the next shrine. The delivery must finish without the ship, and the bubble
        // must close even though its messages were cut short.
        PutShipAt(PlaceOf(Shrine(i + 1)));
        player->Wait(4);
        const auto& giver = Keeper(i).Object().Require<EmodjiController>();
        EXPECT_EQ(States()[i], Complete);
        EXPECT_EQ(giver.bubbleTween->Object().LocalScale(), Vec3(0)) << i;
        EXPECT_FALSE(giver.pathGateEmoji->IsActiveSelf()) << i;
    }
}

TEST_F(QuestTest, TheGateRestoresItsSocketsMakesUpForLostCrystalsAndSurvivesTooMany) {
    struct Case {
        // Crystals in the player's hands and in the gate before the start, then those in hand and
        // the sockets lit after it.
        int held, paid, heldAfter, lit;
    };
    // Three deliveries are worth three crystals. With 0 held and 1 paid, two are missing and are
    // given back; with 3 and 1 there is one too many, which stays; with 1 and 2 the sum is right
    // and nothing changes.
    for (const Case& row : {Case{0, 1, 2, 1}, Case{3, 1, 3, 1}, Case{1, 2, 1, 2}}) {
        SCOPED_TRACE(fmt::format("{} held, {} paid", row.held, row.paid));
        StartBeforeTheGate([&](SaveGame& save) {
            DeliverAll(save);
            save.CrystalsCount = row.held;
            GateRecord(save).MoneyCount = row.paid;
        });
        EXPECT_EQ(Crystals(), row.heldAfter);
        EXPECT_EQ(LitSockets(), row.lit);
        // The collecting point stands at the first unlit socket: with 1 lit, at index 1.
        EXPECT_EQ(PlaceOf(*Gate().currencyHolder), PlaceOf(*Gate().crystals[std::size_t(row.lit)]));
    }
    // The last row left 2 crystals in the gate, so these make 6 for three sockets; the extra ones
    // must do no harm.
    for (int more = 0; more < 4; ++more) Gate().currencyHolder->AddMoney(1);
    player->Wait(1);
    EXPECT_EQ(LitSockets(), 3);
}

TEST_F(QuestTest, AnOldSaveFileKeepsItsErrandsAndGetsItsCrystalOnce) {
    options.application.isDevelopmentBuild = true;  // Its save file is not scrambled.
    // The first artifact was delivered, and the other two taken.
    files::Write(dataFolder.Path() / "Prog" / "SData.json", R"({
        "MoneyCount": 12, "UpgradeLevels": [5, 0, 0], "TutorialData": {"TutorialCompleted": true},
        "SpecialsSave": [true, false, true, true, false, true, false, false, false, false]})");
    // The first run converts the old file and the second loads what the first one saved. A crystal
    // granted again for the same delivery would make 2.
    for (int run = 0; run < 2; ++run) {
        Restart();
        player->Wait(3);
        EXPECT_THAT(States(), ElementsAre(Complete, Ship, Ship));
        EXPECT_EQ(Crystals(), 1);
    }
    // The old save has two artifacts aboard at once, which play no longer allows. Delivering the
    // last one first shows that each keeper finds its own.
    Visit(Keeper(2));
    Visit(Keeper(1));
    EXPECT_THAT(States(), testing::Each(Complete));
    EXPECT_EQ(Crystals(), 3);
}

TEST_F(QuestTest, APortalLeadsToBermudaAndItsTwinLeadsBackEvenAfterARestartThere) {
    StartBeforeTheGate();
    const auto goThrough = [this](bool toBlueWater) {
        const auto& portal =
            Nearest<PortalLogic>([&](auto& each) { return each.isTeleportToBlueWater == toBlueWater; });
        std::vector<bool> heard;
        // Registered under the portal, so that it can be removed below before the local list it
        // writes to is gone.
        PortalLogic::onTeleported->Add(&portal, [&](bool isBlueWater) { heard.push_back(isBlueWater); });
        PutShipAt(PlaceOf(portal));
        player->Wait(2);
        PortalLogic::onTeleported->RemoveAll(&portal);
        // Exactly one jump: arriving beside the twin portal must not send the ship straight back.
        EXPECT_THAT(heard, ElementsAre(toBlueWater));
        EXPECT_LT(glm::distance(PlaceOf(test::Ship()), PlaceOf(*portal._targetPosition)), 1);
    };
    goThrough(false);
    EXPECT_THAT(test::VisibleTexts(), Contains("The Bermuda Water"));
    // Starts again from a save point inside the Bermuda scene, so the way back has to work in a
    // world that never saw the jump there.
    RestartAt(Nearest<SavePosition>([](auto& point) { return point.Object().Scene().Name() == "Bermuda Water"; }));
    goThrough(true);
}

TEST_F(QuestTest, ARestartShowsTheContinentOfTheShipWithEveryCloudRestored) {
    StartInOpenWorld();
    for (const Continent continent : {Continent::Europe, Continent::America}) {
        const auto points = All<SavePosition>();
        const auto point = std::ranges::find(points, continent, [](const auto& each) {
            return each->Object().template GetInParents<ContinentMarker>()->Continent();
        });
        // Copied before the restart, after which the point no longer exists.
        const Vec2 place = PlaceOf(**point);
        RestartAt(**point);
        EXPECT_EQ(PlaceOf(test::Ship()), place);
        for (const auto& marker : All<ContinentMarker>())
            EXPECT_EQ(marker->IsActive(), marker->Continent() == continent);
        for (const auto& cloud : All<CloudPack>()) EXPECT_TRUE(cloud->IsUnlocked()) << cloud->Object().Name();
    }
}

TEST_F(QuestTest, TheWhalesAreMetInTurn) {
    StartBeforeTheGate();
    // Includes the whales that are not active yet, while FindAll() below returns only active ones;
    // that is how the test sees them appear one at a time and in order.
    const auto whales = All<Whale>();
    ASSERT_GE(whales.size(), 3u);
    for (const auto& whale : whales) {
        EXPECT_THAT(SceneObject::FindAll<Whale>(), ElementsAre(whale));
        PutShipAt(PlaceOf(*whale));
        ASSERT_TRUE(player->WaitUntil(
            [&] {
                // Cleared on every check, so that a window opened by the meeting cannot hold up
                // the whale's departure.
                player->ClearScreen();
                return !whale->Object().IsActive();
            },
            20));
    }
    // Whales already met must stay away after a restart.
    Restart();
    EXPECT_THAT(SceneObject::FindAll<Whale>(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
