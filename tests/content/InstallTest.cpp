/*
 * Damages one file of a copied install at a time and checks what the start says about it. A Damage
 * rewrites the file on disk, and StartWith applies it, boots the game, catches the message and
 * puts the file back, so cases can follow one another on one copy. Further tests cover font
 * collections, very long reasons, absent settings and the shaders that the shipped world uses.
 */
#include <fstream>

#include "content/Game.h"
#include "core/save/GameSaver.h"
#include "engine/base/Unicode.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/system/Files.h"
#include "tests/pilot/GameTest.h"
#include "tests/support/TestEngine.h"

namespace content {
namespace {

using namespace engine;
namespace fs = std::filesystem;

/// Ways a file of the install comes back from a broken copy or a bad disk.
struct Damage {
    std::string name;
    // Receives the file's whole contents as they were before the damage. Those that do not build
    // on them ignore the second argument.
    std::function<void(const fs::path& file, const std::string& bytes)> apply;
};

// Opening with truncation is enough: the temporary stream closes at the end of the statement and
// leaves a file of no bytes.
const Damage EMPTY{"empty", [](const fs::path& file, const std::string&) { std::ofstream(file, std::ios::trunc); }};
const Damage CUT_SHORT{"cut short", [](const fs::path& file, const std::string& bytes) {
                           std::ofstream(file, std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
                       }};
const Damage GARBAGE{"garbage", [](const fs::path& file, const std::string& bytes) {
                         std::string garbage(bytes.size(), '\0');
                         // Bytes run 0, 131, 6, 137 and so on, the same in every run. As 131 is
                         // odd, each value from 0 to 255 occurs once in every 256 bytes, and the
                         // file keeps its length.
                         for (std::size_t at = 0; at < garbage.size(); ++at) garbage[at] = char(at * 131 % 256);
                         std::ofstream(file, std::ios::trunc) << garbage;
                     }};
// The path still exists but cannot be read as a file, which is a different failure from a missing
// one.
const Damage FOLDER{"a folder", [](const fs::path& file, const std::string&) {
                        fs::remove(file);
                        fs::create_directory(file);
                    }};
const Damage MISSING{"missing", [](const fs::path& file, const std::string&) { fs::remove(file); }};

// The four bytes from `at` on must exist. The cast matters where char is signed: a byte such as
// 0x80 would otherwise widen to a negative number and overwrite the higher bytes with ones.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | std::uint8_t(bytes[i]);
    return value;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    // Goes from the last byte to the first, writing the lowest eight bits each time. The
    // comparison comes before the decrement, so the loop touches at + 3 down to `at` and ends
    // correctly even when `at` is 0.
    for (std::size_t i = at + 4; i-- > at; value >>= 8) bytes[i] = char(value & 0xFF);
}

/// A single font as a collection of one: a header, and the font with each table moved up by the header's length.
std::string AsCollection(const std::string& font) {
    constexpr std::size_t HEADER = 16, DIRECTORY = 12, ENTRY = 16;
    // The length is given because the literal contains zero bytes, at the first of which a plain C
    // string would end. The fields are the tag, version 1.0, a count of one font, and that font's
    // offset, 16.
    std::string collection("ttcf\0\1\0\0\0\0\0\1\0\0\0\x10", HEADER);
    collection += font;
    // The table count is the upper half of the four bytes at offset 4, and the shift drops the
    // field beside it: 0x000C0080 gives 12 tables.
    const std::size_t tables = BigEndian(font, 4) >> 16;
    // A table's offset stands 8 bytes into its directory entry and is counted from the start of
    // the whole file, even in a collection. A table at 220 in the single font must therefore be
    // listed at 236.
    for (std::size_t entry = HEADER + DIRECTORY; entry < HEADER + DIRECTORY + tables * ENTRY; entry += ENTRY)
        PutBigEndian(collection, entry + 8, BigEndian(collection, entry + 8) + HEADER);
    return collection;
}

const Damage COLLECTION{"a collection", [](const fs::path& file, const std::string& bytes) {
                            std::ofstream(file, std::ios::trunc) << AsCollection(bytes);
                        }};
const Damage CUT_COLLECTION{"a collection cut short", [](const fs::path& file, const std::string& bytes) {
                                // Converted first and cut afterwards, so the collection's header
                                // is whole and it is the font behind it that ends early.
                                const std::string collection = AsCollection(bytes);
                                std::ofstream(file, std::ios::trunc) << collection.substr(0, collection.size() * 2 / 3);
                            }};

/// The shipped install, copied so that a test may damage one file of it.
class InstallTest : public test::EngineTest {
protected:
    // The originals are copied before the options are pointed at the copy. The engine already
    // running keeps its own files, and the copy is used from the next restart on.
    InstallTest() {
        fs::copy(Application->resourceFolder, install.Path() / "Resources", fs::copy_options::recursive);
        fs::copy_file(Application->fontFile, install.Path() / "font.ttf");
        options.application.resourceFolder = install.Path() / "Resources";
        options.application.fontFile = install.Path() / "font.ttf";
    }

    /// What the start says with that file so damaged, or "none".
    std::string StartWith(const fs::path& file, const Damage& damage) {
        const std::string bytes = files::Read(file).value();
        damage.apply(file, bytes);
        // The restart comes after the damage, so that nothing read from the whole file is carried
        // into the boot.
        Restart();
        std::string said = "none";
        try {
            Boot();
        } catch (const std::exception& error) {
            said = error.what();
        }
        // A damage may have left a folder at this path, which could not be written over as a file.
        // Where the file is missing, this does nothing.
        fs::remove_all(file);
        files::Write(file, bytes);
        return said;
    }

    test::TemporaryFolder install;
};

TEST_F(InstallTest, AFileThatTheGameCannotRunWithoutStopsTheStartIfDamagedNamingItAndWhy) {
    const fs::path settings = install.Path() / "Resources/GameSaverSettings.json", font = install.Path() / "font.ttf",
                   map = install.Path() / "Resources/world/map.toml";
    const std::tuple<fs::path, Damage, std::string> cases[] = {
        {settings, EMPTY, "cannot be read: it is empty"},
        {settings, CUT_SHORT, "cannot be read: it does not parse: "},
        {settings, GARBAGE, "cannot be read: it does not parse: "},
        {settings, FOLDER, "cannot be read: Is a directory"},
        {font, EMPTY, "cannot be read: it is empty"},
        {font, CUT_SHORT, "cannot be read: it is cut short"},
        {font, GARBAGE, "cannot be read: it is not a font (unknown file format)"},
        {font, CUT_COLLECTION, "cannot be read: it is cut short"},
        {map, FOLDER, "cannot be read: Is a directory"},
    };
    for (const auto& [file, damage, reason] : cases) {
        // Only the beginning is compared, so the parser's own words after "it does not parse: "
        // are left open.
        EXPECT_THAT(StartWith(file, damage), testing::StartsWith(file.native() + " " + reason))
            << file.filename() << " " << damage.name;
    }
}

TEST_F(InstallTest, AFontCollectionPlaysWithItsLetters) {
    EXPECT_EQ(StartWith(install.Path() / "font.ttf", COLLECTION), "none");
    // Measures a real letter, which a font accepted at the start but with wrongly placed tables
    // could not supply.
    EXPECT_GT(Font::Advance(U'W'), 0.5f);
}

TEST_F(InstallTest, AReasonThatQuotesAMegabyteOfADamagedFileIsCutToALine) {
    const std::string letters(1'000'000, 'k');
    const Damage unterminated{"a megabyte-long string", [&](const fs::path& file, const std::string&) {
                                  // The string is never closed, so the parser runs to the end of
                                  // the file and may quote all of it.
                                  std::ofstream(file, std::ios::trunc) << "{\"_saveName\": \"\u00e9" << letters;
                              }};
    const Damage longKey{"a megabyte-long key", [&](const fs::path& file, const std::string& bytes) {
                             std::ofstream(file, std::ios::trunc) << "\"\u00e9" << letters << "\" = 1\n" << bytes;
                         }};
    const std::tuple<fs::path, Damage, std::string> cases[] = {
        {install.Path() / "Resources/GameSaverSettings.json", unterminated, " cannot be read: it does not parse: "},
        {install.Path() / "Resources/world/map.toml", longKey, ":1: \u00e9kkk"},
    };
    for (const auto& [file, damage, reason] : cases) {
        const std::string said = StartWith(file, damage);
        EXPECT_THAT(said, testing::StartsWith(file.native() + reason)) << damage.name;
        EXPECT_THAT(said, testing::HasSubstr("kkk\u2026")) << damage.name;
        // Every letter but the ellipsis is one byte here, and none of the reason's is split.
        EXPECT_LE(ToUtf16(said.substr(file.native().size())).size(), files::MOST_REASON_LETTERS + 40) << damage.name;
        // A character cut in the middle would not survive the way to UTF-16 and back unchanged.
        EXPECT_EQ(ToUtf8(ToUtf16(said)), said) << damage.name;
    }
}

TEST_F(InstallTest, WithoutItsSettingsFileTheSaveKeepsItsBuiltInSettings) {
    // An absent settings file is allowed, whereas an empty one at the same path stops the start.
    EXPECT_EQ(StartWith(install.Path() / "Resources/GameSaverSettings.json", MISSING), "none");
    EXPECT_EQ(game::GameSaver::Settings()._encryptionKey, Calvir::GameSaver::GameSaverSettings::DefaultEncryptionKey());
    EXPECT_EQ(game::GameSaver::Settings().SavePath(), dataFolder.Path() / "Prog/SData.json");
}

class ShippedWorldTest : public test::GameTest {};

TEST_F(ShippedWorldTest, EveryMaterialOfTheWorldUsesAShaderThatTheStartChecks) {
    Start();
    std::set<std::string> used;
    for (const auto& renderer : All<MeshRenderer>()) used.insert(renderer->material->shader);
    for (const auto& particles : All<ParticleSystem>()) used.insert(particles->material->shader);
    EXPECT_THAT(used, testing::IsSubsetOf(Material::NamedShaders()));
    // An empty set would pass the subset check, so one shader known to be in the world must have
    // been found.
    EXPECT_THAT(used, testing::Contains("belt"));
}

}  // namespace
}  // namespace content
