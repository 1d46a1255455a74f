/*
 * Drives the developer panel by taps and typed text, then checks the effect on the live game
 * objects. The panel opens from the settings window by a sequence of taps on two corners, so a
 * test calls Start first, then OpenPanel, and after that Enter, Choose or a button's name. Enter
 * and Choose just set up a value; the button tapped next applies it.
 */
#include "core/cargo/SpecialCargoManager.h"
#include "core/ports/Port.h"
#include "core/save/SavePosition.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "presentation/debug/DebugReadouts.h"
#include "presentation/debug/ObjectsHider.h"
#include "tests/pilot/GameTest.h"
#include "world/arrow/PlayerArrowHandler.h"
#include "world/clouds/CloudPack.h"
#include "world/map/GlobalMapLogic.h"

namespace game {
namespace {

using namespace engine;
using namespace test;
using testing::HasSubstr;

class DeveloperPanelTest : public GameTest {
protected:
    /// In the settings window: 'L' and 'R' are its lower corners.
    void TapSpots(std::string_view spots) {
        for (const char spot : spots) player->Tap(spot == 'L' ? "FirstSpot" : "SecondSpot");
    }
    void OpenSettings() {
        player->Tap("SettingsButton");
        player->Wait(0.5);
    }
    void OpenPanel() {
        OpenSettings();
        TapSpots("LLLRRLLL");
    }
    static bool IsOpen() { return SceneObject::Find("DeveloperPanel"); }

    void Enter(std::string_view field, const std::string& text) {
        player->Tap(field);
        // Twelve backspaces go in ahead of the text to clear the old value, so a longer one could
        // leave its beginning in place. The tap before this picks the field that gets the typing.
        Input::Type(std::string(12, '\b') + text + "\n");
        player->Frames(2);
    }
    void Choose(std::string_view dropdown, const std::string& option) {
        player->Tap(dropdown);
        // An option is tapped by its text with a prefix, so "Oil" is reached as "Option Oil".
        player->Tap("Option " + option);
    }
};

TEST_F(DeveloperPanelTest, OpensAtTheLastTapOfAnUnbrokenSequence) {
    Start();
    OpenSettings();
    // The first slip ends in the right eight taps, LLLRRLLL, but the extra L before them must
    // spoil the sequence. The second is one L short at the front.
    for (const char* slip : {"LLLLRRLLL", "LLRRLLL"}) {
        TapSpots(slip);
        ASSERT_FALSE(IsOpen()) << slip;
        // Each slip ends in three L taps, which could count as the start of a new try. A fourth L
        // breaks that run, so the next sequence is judged from its own first tap.
        TapSpots("L");
    }
    TapSpots("LLLRRLL");
    ASSERT_FALSE(IsOpen());
    TapSpots("L");
    EXPECT_TRUE(IsOpen());
}

TEST_F(DeveloperPanelTest, GivesCurrencyAndCargoAndEmptiesAHoldOfSeveralLayers) {
    // The raised levels give the hold more than one layer, which the check on its height confirms.
    Start([](SaveGame& save) { std::ranges::fill(save.UpgradeLevels, 2); });
    OpenPanel();
    const int coins = Coins(), crystals = Crystals();
    for (const char* amount : {"250", "-50", "lots"}) {
        Enter("Amount", amount);
        player->Tap("Coins");
        player->Tap("Crystals");
    }
    // 250 and -50 add up to 200, and "lots" must add nothing. If it repeated the last amount, the
    // gain would be 150.
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(Crystals(), crystals + 200);

    const ContainersManager& hold = Ship().ContainerManager();
    ASSERT_GT(hold.Height(), 1);
    // With no kind chosen yet, loading must do nothing. Once Oil is chosen, the same huge count
    // fills each place and the surplus is dropped.
    Enter("CargoCount", "2000000000");
    player->Tap("Load");
    EXPECT_FALSE(hold.HasContainers());
    Choose("CargoKind", "Oil");
    player->Tap("Load");
    EXPECT_EQ(hold.Count(ContainerTypes::Oil), hold.PlacesCount());

    player->Tap("Empty");
    EXPECT_EQ(hold.EmptyPlacesCount(), hold.PlacesCount());
    // The container objects under the ship must go as well, not just the counts of the hold.
    EXPECT_THAT(Ship().Object().GetAllInChildren<Container>(), testing::IsEmpty());
}

TEST_F(DeveloperPanelTest, SkipsToAnyPortOfAFinishedWorld) {
    Start();
    OpenPanel();
    player->Tap("Finish tutorial");
    EXPECT_TRUE(GameSaver::Save().TutorialData.TutorialCompleted);
    EXPECT_FALSE(Ship().PlayerArrowHandler().Target());
    player->Tap("Open all clouds");
    for (const auto& cloud : All<CloudPack>()) EXPECT_TRUE(cloud->IsUnlocked()) << cloud->Describe();

    // Takes the last port in the order All gives; no distance is measured.
    const Ref<Port> farthest = All<Port>().back();
    Choose("Destination", farthest->Object().Name());
    player->Tap("Teleport");
    player->Wait(2);
    EXPECT_EQ(PlaceOf(Ship()), PlaceOf(*farthest->Object().GetInChildren<SavePosition>()));
    EXPECT_TRUE(farthest->Object().IsActive());
}

TEST_F(DeveloperPanelTest, TunesHowFastAPinchPansTheLiveMap) {
    Start();
    OpenPanel();
    GlobalMapLogic& map = *GlobalMapLogic::Instance;
    const auto& field = SceneObject::Find("PinchPanSpeed")->Require<ui::InputField>();
    EXPECT_EQ(std::stof(field.Value()), map._zoomDragSpeed);

    Enter("PinchPanSpeed", "0.75");
    player->Tap("Pinch pan speed");
    EXPECT_EQ(map._zoomDragSpeed, 0.75f);
    Enter("PinchPanSpeed", "fast");
    player->Tap("Pinch pan speed");
    // Text that is not a number leaves the earlier speed. Exact comparison works because 0.75 has
    // an exact float form.
    EXPECT_EQ(map._zoomDragSpeed, 0.75f);
}

TEST_F(DeveloperPanelTest, EveryGroupOfObjectsIsSwitchedAndComesBack) {
    Start();
    OpenPanel();
    for (const auto& group : All<ObjectsHider>()) {
        // The group's type serves as an index into the dropdown's options, so both must keep the
        // same order.
        const std::string name =
            SceneObject::FindFirst<DebugObjectsHider>()->resDropdown->Options().at(std::size_t(group->Type));
        ASSERT_FALSE(group->objectsToHide.empty()) << name;
        const SceneObject& member = *group->objectsToHide.front();
        const bool wasActive = member.IsActiveSelf();
        Choose("ObjectGroup", name);
        // Expectations are relative to the starting state: a member that starts active must be
        // hidden by the first tap and shown by the second.
        for (const bool expected : {!wasActive, wasActive}) {
            player->Tap("Show / hide");
            EXPECT_EQ(member.IsActiveSelf(), expected) << name;
        }
    }
}

TEST_F(DeveloperPanelTest, TheConsoleCollectsWhileHiddenAndLaysOutOnlyItsLastLinesOnceShown) {
    Start();
    const auto& console = All<DebugLogs>().at(0)->Object().Require<ui::InputField>();
    for (int line = 0; line < 10'000; ++line) Log::Info("Line {}", line);
    player->Frames();
    EXPECT_THAT(console.Value(), HasSubstr("LOG - 1\n"));
    // While the panel is hidden the text is stored but the label stays empty, so no layout is
    // spent on it.
    EXPECT_EQ(console.label->Value(), "");

    OpenPanel();
    Log::Warning("Shoal ahead");
    player->Frames();
    EXPECT_THAT(console.label->Value(), HasSubstr("\n<color=#FFFF00>Shoal ahead</color>\n\n"));
    // The label must hold fewer line breaks than visibleLines, however much was logged before.
    EXPECT_LT(std::ranges::count(console.label->Value(), '\n'), console.visibleLines);
}

}  // namespace
}  // namespace game
