#include "core/save/GameSaver.h"
#include "engine/system/Files.h"
#include "gamesaver/GameSaverGenericImpl.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace Calvir::GameSaver;
using namespace engine;
using game::GameSaver;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class GameSaverTest : public test::EngineTest {
protected:
    static fs::path SavePath() { return GameSaver::Settings().SavePath(); }
    static std::string SavedText() { return files::Read(SavePath()).value(); }
    void RestartInPlainText() {
        options.application.isDevelopmentBuild = true;
        Restart();
    }
    void RestartOver(const std::string& text) {
        files::Write(SavePath(), text);
        RestartInPlainText();
    }
};

TEST_F(GameSaverTest, ANewGameIsWrittenAtOnceInTheFixedLayout) {
    RestartInPlainText();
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
    save.LastPosition = {-0.1f, 1e-20f};
    save.PlayerTargetData.TargetName = "S\u00e3o \"Lu\\is\"\n\U0001F433";
    save.CloudsData.FindOrAdd({7, true, 40}).MultipleResources.push_back({"Currency", "Coin", -3});
    const std::string written = ToJson(save);
    GameSaver::SaveChanged();
    EXPECT_THAT(SavedText(), Not(HasSubstr("MoneyCount")));

    Restart();
    EXPECT_EQ(ToJson(GameSaver::Save()), written);
    EXPECT_EQ(GameSaver::Save().LastPosition.X, -0.1f);
    EXPECT_EQ(GameSaver::Save().PlayerTargetData.TargetName, "S\u00e3o \"Lu\\is\"\n\U0001F433");
}

TEST_F(GameSaverTest, TheScramblerWorksOnUtf16CodeUnits) {
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt("ab", 0x7FFF0001), "`c");
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt("a\u0461", 0x0400), "\u0461a");
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt("\U00010000", 1), "\U00010401");
}

TEST_F(GameSaverTest, EveryUnreadableSaveIsKeptAsideAndTheGameStartsAfresh) {
    const std::vector<std::string> broken{"garbage \xFF",
                                          R"({"MoneyCount":5,"Crys)",
                                          R"({"MoneyCount":"5"})",
                                          R"({"CloudsData":{}})",
                                          "[]",
                                          JsonSaver::EncryptOrDecrypt(R"({"MoneyCount":5})", 0x0123)};
    for (const std::string& text : broken) {
        RestartOver(text);
        EXPECT_EQ(GameSaver::Save().MoneyCount, 0) << text;
        EXPECT_THAT(TakeErrors(), ElementsAre("Decryption of json save failed")) << text;
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(SavePath().parent_path())) {
        if (entry != SavePath()) kept.push_back(*files::Read(entry));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(broken));
}

TEST_F(GameSaverTest, AnOddButReadableSaveKeepsWhatItCan) {
    RestartOver(
        R"({"MoneyCount":1e30,"Unknown":1,"LastPosition":{"X":5},"TutorialData":null,"CloudsData":[{"CloudID":3}]})");
    game::SaveGame& save = GameSaver::Save();
    EXPECT_EQ(save.MoneyCount, std::numeric_limits<int>::max());
    EXPECT_EQ(save.LastPosition.X, 5);
    EXPECT_EQ(save.LastPosition.Z, 1231);
    EXPECT_EQ(save.CloudsData.Find(3)->TargetMoneyCount, -1);
    EXPECT_TRUE(save.SettingsData.SoundsEnabled);

    RestartOver("");
    EXPECT_EQ(GameSaver::Save().MoneyCount, 0);
}

TEST_F(GameSaverTest, SavingBeforeTheFirstReadLosesNothing) {
    RestartOver(R"({"MoneyCount":5})");
    GameSaver::SaveChanged();
    Restart();
    EXPECT_EQ(GameSaver::Save().MoneyCount, 5);
}

TEST_F(GameSaverTest, AFailedWriteLeavesTheOldSaveWhole) {
    GameSaver::Save().MoneyCount = 5;
    GameSaver::SaveChanged();
    Frames();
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
    for (int n = 0; n < 1000; ++n) chests.FindOrAdd({std::to_string(n)});
    chests.push_back({"a", true});
    EXPECT_EQ(&chests.FindOrAdd({"a", true}), first);
    EXPECT_EQ(chests.Find("A"), nullptr);
}

struct Tally : ISaveLoadReciever {
    int Count = 0;
    int Writes = 0;
    SAVED_FIELDS(Count, Writes)

    bool wasRead = false;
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
    EXPECT_THAT(events, ElementsAre("loaded Ann", "saved Ann"));

    Restart();
    EXPECT_EQ(TallySaver::GetProfile("Ann").Writes, 2);
    EXPECT_TRUE(TallySaver::GetProfile("Ann").wasRead);
    TallySaver::Save().Count = 9;
    TallySaver::SaveChanged();
    TallySaver::DeleteAllSaves();
    EXPECT_EQ(TallySaver::GetProfile("Ann").Count, 0);
    EXPECT_EQ(TallySaver::Save().Count, 0);
}

TEST_F(GameSaverTest, AnOverrideReplacesTheFileInTheEditorOnly) {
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
