/*
 * Puts damaged saves and preferences before the game and checks that it starts, plays on and loses
 * no more than the damage explains. The fixture plays for a while, quits, and holds the plain save
 * and the preferences as text. Tests then put altered bytes in place of a file, start the game
 * again and look at its state, its log or the files that quitting leaves; one instead makes writes
 * fail while the game runs. Saves pass through Plain on their way to and from the disk,
 * preferences do not. A file is replaced only while no game runs, and expected errors must be
 * taken before the test ends.
 */
#include <csignal>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "core/buildables/BuildableObject.h"
#include "core/cargo/ContainersManager.h"
#include "core/levels/UpgradableObject.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "gamesaver/JsonSaver.h"
#include "tests/pilot/GameTest.h"
#include "tests/pilot/player/Player.h"

namespace {

using namespace engine;
using Calvir::GameSaver::JsonSaver;
using game::GameSaver;
using test::Ship;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

/// Applies `change` to every value of the tree, the deepest first.
void Visit(Json& value, const std::function<void(Json&)>& change) {
    // Children are changed before their parent, so a change may cut or replace a whole container:
    // no loop over its children is running by then.
    if (value.is_structured()) {
        for (Json& child : value) Visit(child, change);
    }
    change(value);
}

std::string Damaged(const std::string& text, const std::function<void(Json&)>& change) {
    Json tree = Json::parse(text);
    Visit(tree, change);
    return tree.dump();
}

/// Ways a file can come back: written by an older or a broken program, or damaged on the disk.
struct Damage {
    std::string name;
    /// Whether nothing of the file can be read.
    bool isUnreadable = false;
    // Takes and gives plain text. The save is scrambled after this, so the damage lies in the JSON
    // and not in the scrambled bytes.
    std::function<std::string(const std::string&)> apply;
    /// Whether a save is not read as it stands, and so is kept as it was.
    bool isSaveKept = isUnreadable;
};

// The two flags differ for the extreme numbers alone: preferences damaged so are expected to be
// read with no copy set aside, while a save damaged so is expected to be kept as well.
const Damage DAMAGES[]{
    {"cut short", true, [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"garbage", true,
     [](const std::string& text) {
         std::string garbage = text;
         // Every seventh byte is replaced by one worked out from its place, 0 at 0, 149 at 7 and
         // 42 at 14, so each run meets the same garbage. The first byte is always hit, and no JSON
         // text can start with a 0 byte.
         for (std::size_t at = 0; at < garbage.size(); at += 7) garbage[at] = char(at * 131 % 256);
         return garbage;
     }},
    {"short arrays", false,
     [](const std::string& text) {
         // The first half stays, rounded down: two entries of five, none of one. Arrays within
         // arrays have been halved before their parent is.
         return Damaged(text, [](Json& value) {
             if (value.is_array()) value.erase(value.begin() + std::ptrdiff_t(value.size() / 2), value.end());
         });
     }},
    {"extreme numbers", false,
     [](const std::string& text) {
         int turn = 0;
         return Damaged(text, [&](Json& value) {
             // The smallest int is written as a subtraction because 2'147'483'648 does not fit an
             // int. 1e30 and 1LL << 40 are both beyond 32 bits, one as a floating-point number and
             // one as an integer.
             const Json extremes[] = {2'147'483'647, -2'147'483'647 - 1, 1e30, -1e30, 1LL << 40, -1};
             // The turn counts numbers alone, so neighbours get different extremes and the seventh
             // number gets the first one again.
             if (value.is_number()) value = extremes[turn++ % std::size(extremes)];
         });
     },
     true},
    {"wrong types", true,
     [](const std::string& text) {
         // Every third value, and always the whole, so that the outcome does not hang on how many values there are.
         Json tree = Json::parse(text);
         int turn = 0;
         Visit(tree, [&](Json& value) {
             // The address tells the whole from the rest. It is visited last, whatever the count
             // has come to by then.
             if (turn++ % 3 != 0 && &value != &tree) return;
             if (value.is_boolean())
                 value = 1;
             else if (value.is_number())
                 value = "12";
             else if (value.is_string())
                 value = Json::array({1});
             else if (value.is_object())
                 value = nullptr;
         });
         return tree.dump();
     }},
    {"repeated ids", false,
     [](const std::string& text) {
         return Damaged(text, [](Json& value) {
             // The first entry speaks for the whole array, and the check for an empty array has to
             // come before it is looked at.
             if (!value.is_array() || value.empty() || !value[0].is_object()) return;
             Json copies = value;
             for (Json& copy : copies) {
                 for (auto& [key, field] : copy.items()) {
                     if (field.is_boolean()) field = !field;
                     // Ids that are text stay the same and so are repeated, while numeric ones
                     // shift by 3: records 1, 2, 3 and 4 get copies 4, 5, 6 and 7, of which 4 is a
                     // repeat.
                     if (field.is_number_integer()) field = int(field) + 3;
                 }
             }
             // The copies go in front, so a search that stops at the first match meets the altered
             // record and not the real one.
             value.insert(value.begin(), copies.begin(), copies.end());
         });
     }},
};

/// A game halfway through, whose save or preferences come back damaged.
class DamagedFilesTest : public test::GameTest {
protected:
    // The game has to quit before the files are read, so that they hold what it wrote on its way
    // out. Both are then kept in memory, and each damage starts from the same text whatever
    // earlier rounds have left on the disk.
    DamagedFilesTest() {
        Boot();
        Start(pilot::WorldBeforeTheGate());
        std::ostringstream timeline;
        pilot::Play(*player, 60, timeline);
        savePath = GameSaver::Settings().SavePath();
        // Has to be set before the first call of Plain, which uses it.
        key = GameSaver::GetEncryptionKeyWithCurrentSettings();
        Quit();
        save = Plain(*files::Read(savePath));
        preferences = *files::Read(PreferencesPath());
    }

    fs::path PreferencesPath() const { return dataFolder.Path() / Preferences::FILE_NAME; }
    /// The scrambling undoes itself.
    std::string Plain(const std::string& text) const { return JsonSaver::EncryptOrDecrypt(text, key); }

    /// Starts over that file, plays a while and quits. A file that could not be read is still there, renamed.
    void PlayOver(const fs::path& path, const std::string& bytes, bool isKept) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        // Counts the files beside the path that carry its name with .unreadable, whatever follows,
        // and hold exactly the bytes written above. Comparing the bytes keeps files set aside for
        // other damages out of the count.
        const auto kept = [&] {
            int count = 0;
            for (const auto& entry : fs::directory_iterator(path.parent_path()))
                count += entry.path().filename().native().starts_with(path.filename().native() + ".unreadable") &&
                         files::Read(entry) == bytes;
            return count;
        };
        // Taken before the start, so that the difference at the end is what this one start has set
        // aside.
        const int keptBefore = kept();
        std::ostringstream timeline;
        Start();
        const pilot::Voyage spell = pilot::Play(*player, 60, timeline);
        // A record may come back with every cloud paid for, which ends the voyage at once.
        EXPECT_TRUE(spell.finished || spell.seconds > 50) << timeline.str();
        Quit();
        // Damage may well be logged as an error, so the errors are dropped here; any left over
        // would fail the test when the fixture goes.
        TakeErrors();
        EXPECT_EQ(kept(), keptBefore + int(isKept)) << "a file that is not read whole is kept, and no other";
    }

    fs::path savePath;
    int key = 0;
    std::string save, preferences;
};

TEST_F(DamagedFilesTest, ADamagedSaveNeitherStopsNorHangsTheGameAndOneThatCannotBeReadIsKept) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        PlayOver(savePath, Plain(damage.apply(save)), damage.isSaveKept);
    }
}

TEST_F(DamagedFilesTest, DamagedPreferencesNeitherStopNorHangTheGameAndAFileThatCannotBeReadIsKept) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        PlayOver(PreferencesPath(), damage.apply(preferences), damage.isUnreadable);
    }
}

TEST_F(DamagedFilesTest, WhenWritesFailPlayGoesOnAndTheLastGoodSaveStaysWhole) {
    Start();
    // Read after the start, so that whatever starting wrote belongs to what must stay.
    const std::string lastGood = *files::Read(savePath);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // With a limit of 8 bytes no file can grow past that length, in the whole process. Only the
    // soft limit is lowered: a process without privileges could not raise the hard one again at
    // the end.
    const rlimit tiny{8, usual.rlim_max};
    // Going past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the game can handle. This has to be in place
    // before the limit is.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);

    const int coins = test::Coins();
    std::ostringstream timeline;
    const pilot::Voyage spell = pilot::Play(*player, 120, timeline);
    // Read while the limit still holds, since a later write could succeed and replace the file.
    const auto onDisk = files::Read(savePath);
    // Undone in the reverse order, so that the limit is never in force while the signal could end
    // the process. It comes before the expectations because the test's own report may go to a file
    // too.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_GT(spell.seconds, 110) << timeline.str();
    // A changed balance shows that play went on and that there was something new to save.
    EXPECT_NE(test::Coins(), coins) << timeline.str();
    // Shows that writes did fail, and takes the errors so that the fixture does not fail the test
    // for them.
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(onDisk, lastGood);
    // Being equal to the last good save proves little unless that one was whole itself.
    EXPECT_NO_THROW(Json::parse(Plain(lastGood)));
}

/// What the player finds at the start: what a damage to one part of the save must leave as it was.
struct Holdings {
    int coins = 0;
    std::vector<int> levels;
    int cargo = 0;
    int openClouds = 0;
    /// Of ports, buildings, converters and farms.
    int overpaidLines = 0;

    // Reads the running game, so it belongs between a start and a quit.
    static Holdings Seen() {
        // The braces fill coins, levels and cargo in the order they are declared, so reordering
        // the fields would mix them up. The other two start at 0 and are added up below.
        Holdings seen{test::Coins(), GameSaver::Save().UpgradeLevels, Ship().ContainerManager().ContainersTotalCount()};
        for (const game::CloudData& cloud : GameSaver::Save().CloudsData) seen.openClouds += cloud.IsUnlocked;
        const auto countOverpaid = [&](const game::Price& price) {
            // A line paid in full is not overpaid: 5 of 5 adds nothing, 6 of 5 adds one.
            for (const game::PriceLine& line : price) seen.overpaidLines += line->CurrentCount > line->TargetCount;
        };
        for (const auto& upgradable : SceneObject::FindAll<game::UpgradableObject>(Search::IncludeInactive))
            countOverpaid(upgradable->GetUpgradePrice());
        for (const auto& buildable : SceneObject::FindAll<game::BuildableObject>(Search::IncludeInactive))
            countOverpaid(buildable->ResourcesToLoad());
        return seen;
    }
};

/// One part of a real save damaged, and what the player must keep of it and of the rest.
struct PartDamage {
    std::string name;
    // Gets a fresh copy of the whole save, so damages do not add up.
    std::function<void(Json&)> damage;
    // Runs while the restarted game is up, so it can ask the ship itself as well as compare the
    // two.
    std::function<void(const Holdings& before, const Holdings& after)> check;
    /// What the log must say, if anything.
    std::string logged;
    /// Text put in place of a value "@" in the damaged text, for what no JSON tree holds.
    std::string raw;
};

/// Everything but the coins as before.
void AllButCoinsKept(const Holdings& before, const Holdings& after) {
    EXPECT_EQ(after.levels, before.levels);
    EXPECT_EQ(after.cargo, before.cargo);
    EXPECT_EQ(after.openClouds, before.openClouds);
}

// Neither this nor the check it calls compares overpaidLines; the damage that is about payments
// does so itself.
void AllKept(const Holdings& before, const Holdings& after) {
    EXPECT_EQ(after.coins, before.coins);
    AllButCoinsKept(before, after);
}

/// A hold saved full of red containers, laid out as `size` says.
std::function<void(Json&)> FullHoldSavedAs(Json size, int count = 0) {
    // Everything is captured by value because the function returned outlives the arguments. A
    // count of 0 keeps as many places as the save lists. The size is written as given and need not
    // agree with the number of places.
    return [=](Json& save) {
        Json& hold = save["ContainersData"];
        const int places = count ? count : int(hold["ContainerTypes"].size());
        hold["ContainerTypes"] = std::vector<int>(std::size_t(places), 1);
        hold["SizeValues"] = size;
    };
}

// Where a damage leaves everything as it was, the log text is what shows that it was noticed.
// These texts spell out the path to the field, as in UpgradeLevels[1], so renaming a field of the
// save changes them too.
const PartDamage PART_DAMAGES[]{
    {"a number written as text", [](Json& save) { save["MoneyCount"] = "691"; },
     [](const Holdings& before, const Holdings& after) {
         // A text is not turned into a number even when it reads as one: the coins start from 0,
         // not from 691.
         EXPECT_EQ(after.coins, 0);
         AllButCoinsKept(before, after);
     },
     "SData.json: MoneyCount holds string"},
    {"a number beyond any range", [](Json& save) { save["MoneyCount"] = "@"; },
     [](const Holdings& before, const Holdings& after) {
         // 1e400 is past the largest double, which the log shows in its place. The balance after
         // clamping is not pinned down, only that no coins are lost.
         EXPECT_GE(after.coins, before.coins);
         AllButCoinsKept(before, after);
     },
     "SData.json: MoneyCount holds 1.7976931348623157e+308 and is clamped", "1e400"},
    {"a flag written as a number in a record", [](Json& save) { save["SettingsData"]["SoundsEnabled"] = 1; }, AllKept,
     "SData.json: SettingsData.SoundsEnabled holds number"},
    {"a text among the ship's levels", [](Json& save) { save["UpgradeLevels"][1] = "13"; },
     [](const Holdings& before, const Holdings& after) {
         EXPECT_EQ(after.coins, before.coins);
         // The entry before the bad one keeps its level, so one bad entry does not cost the list.
         EXPECT_EQ(after.levels.at(0), before.levels.at(0));
         EXPECT_EQ(after.levels.at(1), 0);
     },
     "SData.json: UpgradeLevels[1] holds string"},
    {"a record written as a list",
     [](Json& save) {
         // Two bare numbers in braces make a JSON array.
         save["LastPosition"] = {1, 2};
     },
     AllKept, "SData.json: LastPosition holds array"},
    {"a list written as a record", [](Json& save) { save["ProfitsData"] = Json::object(); }, AllKept,
     "SData.json: ProfitsData holds object"},
    {"a mistyped field of a building's level",
     [](Json& save) { save["UpgradableObjectsSave"][0]["CurrentLevel"] = "2"; }, AllKept,
     "SData.json: UpgradableObjectsSave[0].CurrentLevel holds string"},
    {"a mistyped payment of a cloud", [](Json& save) { save["CloudsData"][0]["MoneyCount"] = true; }, AllKept,
     "SData.json: CloudsData[0].MoneyCount holds boolean"},
    {"a hold saved without its size", FullHoldSavedAs(Json::array()),
     [](const Holdings&, const Holdings& after) { EXPECT_EQ(after.cargo, Ship().ContainerManager().PlacesCount()); }},
    {"a hold saved wider than the ship's",
     [](Json& save) {
         const Json& size = save["ContainersData"]["SizeValues"];
         // `size` refers into the save, but its entries are copied into the argument before the
         // hold is changed.
         FullHoldSavedAs({3, size[1], size[2]})(save);
     },
     [](const Holdings&, const Holdings& after) { EXPECT_EQ(after.cargo, Ship().ContainerManager().PlacesCount()); }},
    {"a hold saved larger than any ship's", FullHoldSavedAs({3, 10, 20}, 600),
     [](const Holdings&, const Holdings& after) { EXPECT_EQ(after.cargo, Ship().ContainerManager().PlacesCount()); },
     "saved containers do not fit in the hold and are left behind"},
    {"payments beyond their prices",
     [](Json& save) {
         for (const char* list : {"UpgradableObjectsSave", "BuildableObjectsSave"}) {
             // Two billion still fits a 32-bit int, so the number can be read, and only the price
             // shows that it is too much. The sum of two such counts would no longer fit.
             for (Json& record : save[list]) record["RecourceCounts"] = {2'000'000'000, 2'000'000'000};
         }
     },
     [](const Holdings& before, const Holdings& after) {
         AllKept(before, after);
         EXPECT_EQ(after.overpaidLines, 0);
     }},
};

TEST_F(DamagedFilesTest, APartOfASaveThatCannotBeReadCostsOnlyThatPart) {
    Start();
    const Holdings before = Holdings::Seen();
    // With no coins or no open clouds, a game that had lost them would look the same as one that
    // had kept them.
    ASSERT_GT(before.coins, 0);
    ASSERT_GT(before.openClouds, 0);
    Quit();
    const Json tree = Json::parse(save);
    // Some of the damages change the first record of these lists, so there has to be one.
    ASSERT_FALSE(tree["UpgradableObjectsSave"].empty());
    ASSERT_FALSE(tree["CloudsData"].empty());

    for (const PartDamage& damage : PART_DAMAGES) {
        SCOPED_TRACE(damage.name);
        Json damaged = tree;
        damage.damage(damaged);
        std::string text = damaged.dump();
        // Three characters go, the sign and both its quotes, so that a bare number stands there
        // and not a text.
        if (!damage.raw.empty()) text.replace(text.find("\"@\""), 3, damage.raw);
        files::Write(savePath, Plain(text));
        // Otherwise a line from an earlier round could pass for the one expected now.
        log.clear();
        Start();
        damage.check(before, Holdings::Seen());
        if (!damage.logged.empty()) {
            EXPECT_THAT(log, testing::Contains(testing::HasSubstr(damage.logged)));
        }
        Quit();
        // Taken after quitting, so that errors on the way out count too. Refused adverts are the
        // only errors let through, so the notices of damage must be logged as something milder.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::Truly(pilot::IsRefusedAdvert)));
    }
}

TEST_F(DamagedFilesTest, ASaveThatCannotBeOpenedOrIsEmptyIsReportedAndKeptAndANewGameStarts) {
    const std::string written = *files::Read(savePath);
    for (const bool isFolder : {true, false}) {
        SCOPED_TRACE(isFolder ? "a folder" : "an empty file");
        // In the first round this removes the fixture's save, in the second the one that the new
        // game wrote.
        fs::remove_all(savePath);
        if (isFolder) {
            fs::create_directory(savePath);
            // A file inside shows that the folder is set aside together with what it holds.
            files::Write(savePath / "SData.json", written);
        } else {
            files::Write(savePath, "");
        }
        Start();
        EXPECT_THAT(GameSaver::Save().UpgradeLevels, testing::Each(0)) << "a new game";
        Quit();
        const fs::path kept = savePath.native() + ".unreadable";
        EXPECT_THAT(TakeErrors(), testing::Contains(savePath.native() +
                                                    (isFolder ? " cannot be read (Is a directory)"
                                                              : " cannot be read (it is empty)") +
                                                    " and is kept as SData.json.unreadable"));
        EXPECT_EQ(files::Read(isFolder ? kept / "SData.json" : kept), isFolder ? written : "");
        // Both rounds expect the same name, so the first one's leavings have to go before the
        // second.
        fs::remove_all(kept);
        EXPECT_NO_THROW(Json::parse(Plain(*files::Read(savePath))));
    }
}

/// The keys of the records of each list of the save that holds records of objects, in their order.
std::map<std::string, std::vector<Json>> KeysOfRecords(const Json& save) {
    // Pairs each list with the field that identifies its records. A new list of records in the
    // save has to be added here to be covered.
    const std::pair<const char*, const char*> keyed[]{
        {"ZoneContainers", "ID"},        {"CloudsData", "CloudID"},  {"BuildableObjectsSave", "ID"},
        {"UpgradableObjectsSave", "ID"}, {"ChestsObjectData", "ID"}, {"GiftBoxesData", "ID"},
        {"ArtifactsData", "ID"},         {"ProfitsData", "Type"},    {"ConvertersData", "ID"},
        {"WorldOpeningData", "PartID"},  {"UnlockedGuns", "ID"}};
    std::map<std::string, std::vector<Json>> keys;
    // A list gets an entry with its first record, so a list that is empty on one side only makes
    // the two maps differ.
    for (const auto& [list, key] : keyed) {
        for (const Json& record : save[list]) keys[list].push_back(record[key]);
    }
    return keys;
}

/// The lengths of the lists that are not of records, and of those within records.
std::map<std::string, std::size_t> LengthsOfLists(const Json& save) {
    // Each length is filed under the list's name, the list's name followed by the record's ID, or
    // the cloud's number. Records that share a key would share an entry, which KeysOfRecords
    // brings to light instead.
    std::map<std::string, std::size_t> lengths;
    for (const char* list : {"SpecialsSave", "UpgradeLevels", "ChestsData"}) lengths[list] = save[list].size();
    lengths["ContainerTypes"] = save["ContainersData"]["ContainerTypes"].size();
    for (const char* list : {"BuildableObjectsSave", "UpgradableObjectsSave"}) {
        for (const Json& record : save[list])
            lengths[list + record["ID"].get<std::string>()] = record["RecourceCounts"].size();
    }
    for (const Json& cloud : save["CloudsData"]) lengths[cloud["CloudID"].dump()] = cloud["MultipleResources"].size();
    return lengths;
}

TEST_F(DamagedFilesTest, RecordsOfNoObjectAndListsLongerThanWhatTheyCountGoOnceTheWorldIsWhole) {
    Start();
    Quit();
    // The yardstick is what the game writes after a start and a quit with nothing foreign in its
    // files, so differences later on come from the strays.
    const std::string control = Plain(*files::Read(savePath));
    const Json own = Json::parse(control);
    const auto ownPreferences = Json::parse(*files::Read(PreferencesPath()));

    Json tree = own;
    constexpr int STRAYS = 2'000;
    for (const char* list : {"BuildableObjectsSave", "UpgradableObjectsSave"}) {
        // The surplus goes at the end, so the entries that count keep their places.
        for (Json& record : tree[list]) record["RecourceCounts"].insert(record["RecourceCounts"].end(), STRAYS, 0);
    }
    for (Json& cloud : tree["CloudsData"]) {
        for (int line = 0; line < 100; ++line) cloud["MultipleResources"].push_back({{"ResourceType", line}});
    }
    for (int stray = 0; stray < STRAYS; ++stray) {
        // Most lists know their records by a text, for which this name is made up; clouds and
        // world parts go by number, and their strays take 100,000 to 101,999.
        const std::string id = "Atlantis " + std::to_string(stray);
        tree["CloudsData"].push_back({{"CloudID", 100'000 + stray}});
        tree["WorldOpeningData"].push_back({{"PartID", 100'000 + stray}});
        for (const char* list : {"ZoneContainers", "BuildableObjectsSave", "UpgradableObjectsSave", "ChestsObjectData",
                                 "GiftBoxesData", "ArtifactsData", "ConvertersData", "UnlockedGuns"})
            tree[list].push_back({{"ID", id}});
        tree["ProfitsData"].push_back({{"Type", id}});
    }
    // A second record of a key is never found.
    tree["CloudsData"].push_back(own["CloudsData"][0]);
    tree["ProfitsData"].push_back({{"Type", "Red"}, {"Prices", std::vector<int>(10 * STRAYS, 7)}});
    for (const char* list : {"SpecialsSave", "UpgradeLevels", "ChestsData"}) {
        // Padded to 20,000 entries with the list's own last entry, so that the surplus has a type
        // the list already holds. An empty list gets zeros.
        Json& entries = tree[list];
        while (entries.size() < 10 * STRAYS) entries.push_back(entries.empty() ? Json(0) : entries.back());
    }
    tree["ContainersData"]["ContainerTypes"] = std::vector<int>(10 * STRAYS, 1);
    // A save over this bound is set aside whole, and then nothing of the clearing would be tested.
    ASSERT_LT(tree.dump().size(), JsonSaver::MOST_BYTES);
    files::Write(savePath, Plain(tree.dump()));
    // So many that the game's own keys, which sort after them as the game writes them, lie past the bound of what is
    // written unread.
    nlohmann::json preferences = nlohmann::json::parse(ownPreferences.dump());
    // Each round adds three keys, so the strays come to three times the bound.
    for (std::size_t stray = 0; stray < Preferences::MOST_KEYS; ++stray) {
        for (const char* key : {"IdleConverter Date ", "IdleMoneyFarm Date ", "IdleMoneyFarm Value "})
            preferences[key + std::string("Atlantis ") + std::to_string(stray)] = 1;
    }
    files::Write(PreferencesPath(), preferences.dump());

    Start();
    Quit();
    const std::string written = Plain(*files::Read(savePath));
    const Json after = Json::parse(written);
    EXPECT_EQ(KeysOfRecords(after), KeysOfRecords(own));
    EXPECT_EQ(LengthsOfLists(after), LengthsOfLists(own));
    // LengthsOfLists leaves the prices out, so they are held to a bound here.
    for (const Json& kind : after["ProfitsData"]) EXPECT_LE(kind["Prices"].size(), game::ContainersManager::CELL_COUNT);
    // Bounds the text as a whole, which catches surplus in a list that the comparisons above do
    // not name.
    EXPECT_LT(written.size(), control.size() + game::ContainersManager::CELL_COUNT * 2);
    // Makes a set, so that neither the order of the keys nor a value that changed between the runs
    // matters.
    const auto keysOf = [](const Json& object) {
        std::set<std::string> keys;
        for (const auto& [key, value] : object.items()) keys.insert(key);
        return keys;
    };
    const Json preferencesAfter = Json::parse(*files::Read(PreferencesPath()));
    EXPECT_EQ(keysOf(preferencesAfter), keysOf(ownPreferences));
    // These must come through with their values, not just their names. `at` throws if the control
    // lacks one, so a key missing on both sides cannot pass.
    for (const char* key :
         {"PXConsentStatus", "LocalDevice AdvertisingId", "LocalDevice AmplitudeId", "LocalDevice AdjustId"})
        EXPECT_EQ(preferencesAfter.value(key, Json()), ownPreferences.at(key)) << key;
}

TEST_F(DamagedFilesTest, ASaveFarLargerThanAnyRealOneIsSetAsideWithItsSizeAndTheNextWriteIsSmall) {
    std::string strays;
    // Put together as text, with no tree of a million records. Doubled braces are how fmt writes
    // single ones. A stray takes 19 bytes, or 20 from 1,000,000 on, about 19 million bytes in all.
    for (int stray = 0; stray < 1'000'000; ++stray) strays += fmt::format(R"({{"CloudID":{}}},)", 100'000 + stray);
    std::string text = save;
    // 14 is the length of the text sought, so the strays land right behind the bracket, before the
    // save's own clouds.
    text.insert(text.find(R"("CloudsData":[)") + 14, strays);
    files::Write(savePath, Plain(text));

    Start();
    Quit();
    // Smaller even than the fixture's save, so the strays have not been carried over.
    EXPECT_LT(files::Read(savePath)->size(), save.size());
    // The size reported is that of the scrambled file and the one expected that of the plain text,
    // so this rests on the scrambling keeping the length.
    EXPECT_THAT(TakeErrors(), testing::Contains(fmt::format("{} cannot be read (it is {} bytes long, and none longer "
                                                            "than {} is read) and is kept as SData.json.unreadable",
                                                            savePath.native(), text.size(), JsonSaver::MOST_BYTES)));
}

}  // namespace
