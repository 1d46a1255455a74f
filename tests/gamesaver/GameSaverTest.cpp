/*
 * Checks how the game's save reaches the disk and comes back, from the exact text of a new save to
 * unreadable files, failed writes, profiles and the editor's override. A test puts a save or a raw
 * file in place, restarts the engine to drop what was held in memory, and then compares the loaded
 * values, the logged messages and the files left in the folder. Tests that need readable JSON
 * switch to a development build first; otherwise the file is scrambled. The tests of unreadable
 * files call GameSaver::Save() before they collect errors, because that call reads the file.
 */
#include "core/save/GameSaver.h"
#include "engine/system/Files.h"
#include "gamesaver/GameSaverGenericImpl.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace Calvir::GameSaver;
using namespace engine;
using game::GameSaver;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

class GameSaverTest : public test::EngineTest {
protected:
    static fs::path SavePath() { return GameSaver::Settings().SavePath(); }
    static std::string SavedText() { return files::Read(SavePath()).value(); }
    // The flag has to be set before Restart(), since the engine takes its options when it starts.
    void RestartInPlainText() {
        options.application.isDevelopmentBuild = true;
        Restart();
    }
    // The text must be on disk before the engine starts again, so that the first GameSaver::Save()
    // of the new run finds it.
    void RestartOver(const std::string& text) {
        files::Write(SavePath(), text);
        RestartInPlainText();
    }
};

TEST_F(GameSaverTest, ANewGameIsWrittenAtOnceInTheFixedLayout) {
    RestartInPlainText();
    // No SaveChanged() follows: asking for a save that does not exist yet has to write the file by
    // itself. The comparison is of the whole text, so a new field, another order or another
    // default makes this test fail.
    GameSaver::Save();
    EXPECT_EQ(
        files::Read(dataFolder.Path() / "Prog/SData.json"),
        R"({"MoneyCount":0,"CrystalsCount":0,"ShipPartsCount":0,"UpgradeLevels":[0,0,0],"UpdateHealthLevel":0,)"
        R"("WasCheckArtifactsSaves":false,"RateUsWasShowed":false,)"
        R"("SpecialsSave":[false,false,false,false,false,false,false,false,false,false],"IDCurrentGun":"",)"
        R"("LastPosition":{"X":2717,"Z":1231},)"
        R"("ContainersData":{"HasData":false,"SizeValues":[0,0,0],"ContainerTypes":[],"SpecialContainerID":-1},)"
        R"("ZoneContainers":[],"CloudsData":[],"TutorialData":{"TutorialCompleted":false,"CurrentPoint":0},)"
        R"("UnlockedCitiesCount":0,"BuildableObjectsSave":[],"UpgradableObjectsSave":[],"WhaleID":0,"ChestsData":[],)"
        R"("ChestsObjectData":[],"GiftBoxesData":[],"ArtifactsData":[],"ProfitsData":[],)"
        R"("PlayerTargetData":{"HasTarget":false,"AutoDisable":true,"TargetName":""},"ConvertersData":[],)"
        R"("WorldOpeningData":[],"UnlockedGuns":[],"SettingsData":{"SoundsEnabled":true,"HapticsEnabled":true}})");
}

TEST_F(GameSaverTest, AScrambledSaveComesBackEqual) {
    game::SaveGame& save = GameSaver::Save();
    // Values that are easily lost on the way through text: a fraction with no exact binary form, a
    // very small number, and below them quotes, a backslash, a line break and letters of two and
    // four bytes.
    save.LastPosition = {-0.1f, 1e-20f};
    save.PlayerTargetData.TargetName = "S\u00e3o \"Lu\\is\"\n\U0001F433";
    save.CloudsData.FindOrAdd({7, true, 40}).MultipleResources.push_back({"Currency", "Coin", -3});
    const std::string written = ToJson(save);
    GameSaver::SaveChanged();
    EXPECT_THAT(SavedText(), Not(HasSubstr("MoneyCount")));

    Restart();
    EXPECT_EQ(ToJson(GameSaver::Save()), written);
    // Equal texts alone would not show a value that ToJson() writes wrongly both times, so two of
    // the values are also compared directly.
    EXPECT_EQ(GameSaver::Save().LastPosition.X, -0.1f);
    EXPECT_EQ(GameSaver::Save().PlayerTargetData.TargetName, "S\u00e3o \"Lu\\is\"\n\U0001F433");
}

// Each 16-bit unit is combined by exclusive or with the low 16 bits of the key, so the same call
// scrambles and restores. With 0x7FFF0001 only 0001 counts: 'a' is 0x61 and becomes 0x60, the
// backquote. The key 0x0400 swaps 0x0061 and 0x0461. U+10000 is the pair D800 DC00, whose halves
// become D801 DC01, and that is U+10401.
TEST_F(GameSaverTest, TheScramblerWorksOnUtf16CodeUnits) {
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt("ab", 0x7FFF0001), "`c");
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt("a\u0461", 0x0400), "\u0461a");
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt("\U00010000", 1), "\U00010401");
}

TEST_F(GameSaverTest, EveryUnreadableSaveIsKeptAsideWithItsReasonAndTheGameStartsAfresh) {
    struct Case {
        // `errors` holds the expected messages in order, and the last one gives the reason for
        // setting the file aside. An empty file and one a byte over MOST_BYTES expect that message
        // alone, with no failed decryption before it.
        std::string text;
        std::vector<std::string> errors;
    };
    const std::string failed = "Decryption of json save failed";
    const std::vector<Case> broken{
        {"garbage \xFF", {failed, "cannot be read (it does not parse: "}},
        {R"({"MoneyCount":5,"Crys)", {failed, "cannot be read (it does not parse: "}},
        {"[]", {failed, "cannot be read (it holds no record)"}},
        {JsonSaver::EncryptOrDecrypt(R"({"MoneyCount":5})", 0x0123), {failed, "cannot be read (it does not parse: "}},
        {"", {"cannot be read (it is empty)"}},
        {R"({"MoneyCount":5,"Crystals":")" + std::string(1'000'000, 'x'),
         {failed, "cannot be read (it does not parse: "}},
        {std::string(JsonSaver::MOST_BYTES + 1, ' '),
         {fmt::format("cannot be read (it is {} bytes long, and none longer than {} is read)",
                      JsonSaver::MOST_BYTES + 1, JsonSaver::MOST_BYTES)}},
    };
    for (const auto& [text, errors] : broken) {
        // Some texts are very long, so a failure message shows only the first 80 bytes.
        const std::string shown = text.substr(0, 80);
        RestartOver(text);
        EXPECT_EQ(GameSaver::Save().MoneyCount, 0) << shown;
        const auto logged = TakeErrors();
        ASSERT_EQ(logged.size(), errors.size()) << shown;
        // The first of two messages is compared whole, while the last is matched in parts because
        // it holds the path and, for some texts, details of the parse error.
        if (errors.size() == 2) {
            EXPECT_EQ(logged.front(), errors.front()) << shown;
        }
        EXPECT_THAT(logged.back(), AllOf(StartsWith(SavePath().native()), HasSubstr(errors.back()),
                                         HasSubstr("is kept as SData.json.unreadable")))
            << shown;
        // A reason that quotes the file quotes no more than a line's worth of it.
        EXPECT_LT(logged.back().size(), SavePath().native().size() + 300) << shown;
    }
    // All rounds share one folder, so every broken text must still be there at the end under a
    // name of its own; a kept file that replaced an earlier one would leave too few. The order in
    // which a directory is listed is unspecified, hence the unordered comparison.
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(SavePath().parent_path())) {
        if (entry != SavePath()) kept.push_back(*files::Read(entry));
    }
    std::vector<std::string> texts(broken.size());
    std::ranges::transform(broken, texts.begin(), &Case::text);
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(texts));
}

TEST_F(GameSaverTest, ASaveThatCannotBeOpenedIsSetAsideWithTheSystemsReason) {
    // A directory in place of the file makes reading fail with an error of the system instead of a
    // parse error. The folder inside it shows later that the whole directory was renamed and not
    // emptied or made anew.
    fs::create_directories(SavePath() / "inside");
    RestartInPlainText();
    GameSaver::Save().MoneyCount = 3;
    GameSaver::SaveChanged();
    Frames();
    EXPECT_THAT(TakeErrors(), ElementsAre(SavePath().native() +
                                          " cannot be read (Is a directory) and is kept as SData.json.unreadable"));
    EXPECT_TRUE(fs::is_directory(SavePath().native() + ".unreadable/inside"));
    Restart();
    EXPECT_EQ(GameSaver::Save().MoneyCount, 3);
}

TEST_F(GameSaverTest, ASaveThatCanNeitherBeReadNorSetAsideStopsTheGameAndIsLeftAlone) {
    // No name is free beside a file whose name is as long as a name can be.
    const std::string name(250, 's');
    // EXPECT_EXIT matches its pattern against the standard error of the child process, so the log
    // has to go there.
    options.log = Log::WriteToStandardError;
    RestartInPlainText();
    GameSaver::Settings().SetSaveName(name);
    fs::create_directories(SavePath());
    // The call runs in a child process that has to end with code 1. The parent lives on and can
    // check that the directory is still in place with nothing new beside it.
    EXPECT_EXIT(GameSaver::Save(), testing::ExitedWithCode(1),
                "cannot be read \\(Is a directory\\) nor be set aside \\(File name too long\\)");
    EXPECT_TRUE(fs::is_directory(SavePath()));
    EXPECT_EQ(std::distance(fs::directory_iterator(SavePath().parent_path()), {}), 1);
}

TEST_F(GameSaverTest, AFieldThatCannotBeReadTakesItsDefaultAndTheRestLoads) {
    const std::string text =
        R"({"MoneyCount":1e400,"CrystalsCount":"7","ShipPartsCount":3,"UpgradeLevels":[2,"13",1],"Unknown":1,)"
        R"("RateUsWasShowed":1,"LastPosition":[5],"TutorialData":null,"SettingsData":{"SoundsEnabled":false},)"
        R"("CloudsData":[{"CloudID":3,"IsUnlocked":true,"MoneyCount":-1e30}],"ProfitsData":{"Type":"Red"},)"
        R"("IDCurrentGun":")" +
        std::string(JsonReader::MOST_TEXT_BYTES + 1, 'x') + R"(","PlayerTargetData":{"TargetName":"Port"}})";
    RestartOver(text);
    game::SaveGame& save = GameSaver::Save();
    // 1e400 is beyond a double, so it is first held at the largest one, 1.797e308, and then
    // clamped to the largest int. The -1e30 further down ends at the smallest int in the same way.
    EXPECT_EQ(save.MoneyCount, std::numeric_limits<int>::max());
    EXPECT_EQ(save.CrystalsCount, 0);
    EXPECT_EQ(save.ShipPartsCount, 3);
    // An element of the wrong type keeps its place and takes the default, so the 1 after it does
    // not move up: [2,"13",1] becomes 2, 0, 1.
    EXPECT_THAT(save.UpgradeLevels, ElementsAre(2, 0, 1));
    EXPECT_FALSE(save.RateUsWasShowed);
    EXPECT_EQ(save.LastPosition.X, 2717);
    EXPECT_FALSE(save.SettingsData.SoundsEnabled);
    EXPECT_TRUE(save.SettingsData.HapticsEnabled);
    ASSERT_NE(save.CloudsData.Find(3), nullptr);
    EXPECT_TRUE(save.CloudsData.Find(3)->IsUnlocked);
    EXPECT_EQ(save.CloudsData.Find(3)->MoneyCount, std::numeric_limits<int>::min());
    EXPECT_TRUE(save.ProfitsData.empty());
    EXPECT_EQ(save.IDCurrentGun, "");
    // This field stands after the text that is one byte too long, so it shows that reading goes on
    // past a refused value.
    EXPECT_EQ(save.PlayerTargetData.TargetName, "Port");
    for (const char* field :
         {"MoneyCount holds 1.7976931348623157e+308 and is clamped to 2147483647", "CrystalsCount holds string",
          "UpgradeLevels[1] holds string", "RateUsWasShowed holds number", "LastPosition holds array",
          "CloudsData[0].MoneyCount holds -1e+30 and is clamped", "ProfitsData holds object",
          "IDCurrentGun is a text of 1025 bytes, more than 1024, and is left at its default"}) {
        // Each message names the path to the field, with the index inside a list, so a player's
        // log tells which record was damaged.
        EXPECT_THAT(log, Contains(HasSubstr(std::string("SData.json: ") + field)));
    }

    // The file as it was stays beside the one that is written now.
    GameSaver::SaveChanged();
    Frames();
    EXPECT_EQ(files::Read(SavePath().native() + ".unreadable"), text);
    EXPECT_THAT(SavedText(), HasSubstr(R"("UpgradeLevels":[2,0,1])"));
    Restart();
    // The second start reads the repaired save, which must not count as damaged again and be set
    // aside under the next name.
    EXPECT_FALSE(fs::exists(SavePath().native() + ".unreadable-2"));
}

TEST_F(GameSaverTest, AnOddButReadableSaveKeepsWhatItCan) {
    RestartOver(
        R"({"MoneyCount":1e30,"Unknown":1,"LastPosition":{"X":5},"TutorialData":null,"CloudsData":[{"CloudID":3}]})");
    game::SaveGame& save = GameSaver::Save();
    EXPECT_EQ(save.MoneyCount, std::numeric_limits<int>::max());
    EXPECT_EQ(save.LastPosition.X, 5);
    // A record that is given only in part keeps the defaults of the fields it leaves out, here Z
    // and, below, the TargetMoneyCount of a cloud that has only its id.
    EXPECT_EQ(save.LastPosition.Z, 1231);
    EXPECT_EQ(save.CloudsData.Find(3)->TargetMoneyCount, -1);
    EXPECT_TRUE(save.SettingsData.SoundsEnabled);
}

TEST_F(GameSaverTest, SavingBeforeTheFirstReadLosesNothing) {
    RestartOver(R"({"MoneyCount":5})");
    // Nothing has asked for the save yet in this run. If this call wrote a fresh save over the
    // file, the 5 would come back as 0.
    GameSaver::SaveChanged();
    Restart();
    EXPECT_EQ(GameSaver::Save().MoneyCount, 5);
}

TEST_F(GameSaverTest, AFailedWriteLeavesTheOldSaveWhole) {
    GameSaver::Save().MoneyCount = 5;
    GameSaver::SaveChanged();
    Frames();
    // A directory under the temporary name makes the write fail before the real file is touched,
    // so the 6 exists only in memory and the 5 survives the restart.
    fs::create_directory(SavePath().native() + ".tmp");
    GameSaver::Save().MoneyCount = 6;
    GameSaver::SaveChanged();
    Frames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not write")));
    Restart();
    EXPECT_EQ(GameSaver::Save().MoneyCount, 5);
}

TEST_F(GameSaverTest, RecordsStayWhereTheyAreAndTheFirstOfAKeyWins) {
    auto& chests = GameSaver::Save().ChestsObjectData;
    const game::ChestData* first = &chests.FindOrAdd({"a", false});
    // A thousand additions would move the records of a plain vector, and `first` would then point
    // to freed memory. The duplicate pushed afterwards has the same key, yet FindOrAdd() must
    // still return the earlier record.
    for (int n = 0; n < 1000; ++n) chests.FindOrAdd({std::to_string(n)});
    chests.push_back({"a", true});
    EXPECT_EQ(&chests.FindOrAdd({"a", true}), first);
    EXPECT_EQ(chests.Find("A"), nullptr);
}

struct Tally : ISaveLoadReciever {
    int Count = 0;
    int Writes = 0;
    // `wasRead` is left out of the saved fields, so it can be true only when the hook after
    // reading has run.
    SAVED_FIELDS(Count, Writes)

    bool wasRead = false;
    // The hook runs before the text is made, so the count that is saved includes the write in
    // progress.
    void OnBeforeSerialize() override { ++Writes; }
    void OnAfterDeserialize() override { wasRead = true; }
};
using TallySaver = GameSaverGeneric<Tally, Tally>;

TEST_F(GameSaverTest, ProfilesHaveFilesOfTheirOwnAndGoWithAllSaves) {
    std::vector<std::string> events;
    TallySaver::OnLoadedProfile->Add([&](const std::string& name) { events.push_back("loaded " + name); });
    TallySaver::OnSavedProfile->Add([&](const std::string& name) { events.push_back("saved " + name); });
    TallySaver::GetProfile("Ann").Count = 2;
    EXPECT_TRUE(fs::exists(dataFolder.Path() / "Prog/Profile_Ann.json"));
    TallySaver::SaveProfile("Ann");
    // GetProfile() also wrote a file for the new profile, but only SaveProfile() announces a save.
    EXPECT_THAT(events, ElementsAre("loaded Ann", "saved Ann"));

    Restart();
    // One write came from creating the profile and one from SaveProfile(). Reading it again adds
    // none.
    EXPECT_EQ(TallySaver::GetProfile("Ann").Writes, 2);
    EXPECT_TRUE(TallySaver::GetProfile("Ann").wasRead);
    TallySaver::Save().Count = 9;
    TallySaver::SaveChanged();
    TallySaver::DeleteAllSaves();
    EXPECT_EQ(TallySaver::GetProfile("Ann").Count, 0);
    EXPECT_EQ(TallySaver::Save().Count, 0);
}

TEST_F(GameSaverTest, AnOverrideReplacesTheFileInTheEditorOnly) {
    // The editor's round has to come first: it expects no file at SavePath(), and the other round
    // leaves one there.
    for (const bool isEditor : {true, false}) {
        options.application.isEditor = isEditor;
        Restart();
        const auto asset = std::make_shared<ScriptableSaveDataGeneric<Tally>>();
        asset->SaveObject().emplace().Count = 4;
        TallySaver::Settings()._saveOverride = asset;
        ++TallySaver::Save().Count;
        TallySaver::SaveChanged();
        Frames();
        EXPECT_EQ(asset->SaveObject()->Count, isEditor ? 5 : 4);
        EXPECT_EQ(fs::exists(SavePath()), !isEditor);
    }
}

}  // namespace
