#include <csignal>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "gamesaver/JsonSaver.h"
#include "tests/pilot/GameTest.h"
#include "tests/pilot/player/Player.h"

namespace {

using namespace engine;
using Calvir::GameSaver::JsonSaver;
using game::GameSaver;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

/// Applies `change` to every value of the tree, the deepest first.
void Visit(Json& value, const std::function<void(Json&)>& change) {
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
    std::function<std::string(const std::string&)> apply;
};

const Damage DAMAGES[]{
    {"cut short", true, [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"garbage", true,
     [](const std::string& text) {
         std::string garbage = text;
         for (std::size_t at = 0; at < garbage.size(); at += 7) garbage[at] = char(at * 131 % 256);
         return garbage;
     }},
    {"short arrays", false,
     [](const std::string& text) {
         return Damaged(text, [](Json& value) {
             if (value.is_array()) value.erase(value.begin() + std::ptrdiff_t(value.size() / 2), value.end());
         });
     }},
    {"extreme numbers", false,
     [](const std::string& text) {
         int turn = 0;
         return Damaged(text, [&](Json& value) {
             const Json extremes[] = {2'147'483'647, -2'147'483'647 - 1, 1e30, -1e30, 1LL << 40, -1};
             if (value.is_number()) value = extremes[turn++ % std::size(extremes)];
         });
     }},
    {"wrong types", true,
     [](const std::string& text) {
         // Every third value, and always the whole, so that the outcome does not hang on how many values there are.
         Json tree = Json::parse(text);
         int turn = 0;
         Visit(tree, [&](Json& value) {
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
             if (!value.is_array() || value.empty() || !value[0].is_object()) return;
             Json copies = value;
             for (Json& copy : copies) {
                 for (auto& [key, field] : copy.items()) {
                     if (field.is_boolean()) field = !field;
                     if (field.is_number_integer()) field = int(field) + 3;
                 }
             }
             value.insert(value.begin(), copies.begin(), copies.end());
         });
     }},
};

/// A game halfway through, whose save or preferences come back damaged.
class DamagedFilesTest : public test::GameTest {
protected:
    DamagedFilesTest() {
        Boot();
        Start(pilot::WorldBeforeTheGate());
        std::ostringstream timeline;
        pilot::Play(*player, 60, timeline);
        savePath = GameSaver::Settings().SavePath();
        key = GameSaver::GetEncryptionKeyWithCurrentSettings();
        Quit();
        save = Plain(*files::Read(savePath));
        preferences = *files::Read(PreferencesPath());
    }

    fs::path PreferencesPath() const { return dataFolder.Path() / Preferences::FILE_NAME; }
    /// The scrambling undoes itself.
    std::string Plain(const std::string& text) const { return JsonSaver::EncryptOrDecrypt(text, key); }

    /// Starts over that file, plays a while and quits. A file that could not be read is still there, renamed.
    void PlayOver(const fs::path& path, const Damage& damage, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        const auto kept = [&] {
            int count = 0;
            for (const auto& entry : fs::directory_iterator(path.parent_path()))
                count += entry.path().filename().native().starts_with(path.filename().native() + ".unreadable") &&
                         files::Read(entry) == bytes;
            return count;
        };
        const int keptBefore = kept();
        std::ostringstream timeline;
        Start();
        const pilot::Voyage spell = pilot::Play(*player, 60, timeline);
        // A record may come back with every cloud paid for, which ends the voyage at once.
        EXPECT_TRUE(spell.finished || spell.seconds > 50) << timeline.str();
        Quit();
        TakeErrors();
        EXPECT_EQ(kept(), keptBefore + int(damage.isUnreadable)) << "an unreadable file is kept, and no other";
    }

    fs::path savePath;
    int key = 0;
    std::string save, preferences;
};

TEST_F(DamagedFilesTest, ADamagedSaveNeitherStopsNorHangsTheGameAndOneThatCannotBeReadIsKept) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        PlayOver(savePath, damage, Plain(damage.apply(save)));
    }
}

TEST_F(DamagedFilesTest, DamagedPreferencesNeitherStopNorHangTheGameAndAFileThatCannotBeReadIsKept) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        PlayOver(PreferencesPath(), damage, damage.apply(preferences));
    }
}

TEST_F(DamagedFilesTest, WhenWritesFailPlayGoesOnAndTheLastGoodSaveStaysWhole) {
    Start();
    const std::string lastGood = *files::Read(savePath);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);

    const int coins = test::Coins();
    std::ostringstream timeline;
    const pilot::Voyage spell = pilot::Play(*player, 120, timeline);
    const auto onDisk = files::Read(savePath);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_GT(spell.seconds, 110) << timeline.str();
    EXPECT_NE(test::Coins(), coins) << timeline.str();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(onDisk, lastGood);
    EXPECT_NO_THROW(Json::parse(Plain(lastGood)));
}

}  // namespace
