#include <csignal>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/platform/Desktop.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

using StorageTest = test::EngineTest;

TEST_F(StorageTest, AWriteThatFailsHalfwayLeavesTheOldFileWholeAndIsLoggedOnce) {
    const auto path = dataFolder.Path() / "new folder" / "file";
    ASSERT_TRUE(files::Write(path, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool anyWritten = files::Write(path, "more than eight bytes") || files::Write(path, "and the same again");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(anyWritten);
    EXPECT_EQ(files::Read(path), "old");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "Привет");
    const std::pair<std::string, std::string> texts[] = {
        {"\"quoted\" \\ \b\f\n\r\t\x01\x1f\x7f", "\"quoted\" \\ \b\f\n\r\t\x01\x1f\x7f"},
        {"\xF0\x9F\x9A\xA2 \xE2\x82\xAC", "\xF0\x9F\x9A\xA2 \xE2\x82\xAC"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD"},
        {"\xC0\xAF\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [text, _] : texts) Preferences::SetString(text, text);
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "Привет");
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
    for (const auto& [text, kept] : texts) EXPECT_EQ(Preferences::GetString(kept), kept) << text;
}

TEST_F(StorageTest, ATextSetInPiecesIsWrittenAsTheWholeTextWouldBe) {
    using Piece = Preferences::Piece;
    const auto piece = [](std::string text) { return std::make_shared<const std::string>(std::move(text)); };
    const Piece comma = piece(","), quoted = piece(R"({"name":"\"a\tb\""})"), letters = piece("Привет \x01"),
                cutFront = piece("\xE2\x82"), cutBack = piece("\xAC");
    // As a queue changes: one record more at the end, then one fewer at the front, then a letter cut in two.
    const std::vector<std::vector<Piece>> lists = {
        {piece("["), quoted, comma, letters, piece("]")},
        {piece("["), quoted, comma, letters, comma, piece("\"\\"), piece("]")},
        {piece("["), letters, comma, quoted, piece("]")},
        {piece("["), cutFront, cutBack, comma, cutFront, piece("]")},
        {},
    };
    const auto path = dataFolder.Path() / Preferences::FILE_NAME;
    for (const auto& list : lists) {
        std::string whole;
        for (const Piece& each : list) whole += *each;
        Preferences::SetString("queue", list);
        Preferences::SetString("after", "\"");
        Preferences::Flush();
        nlohmann::json expected = {{"queue", whole}, {"after", "\""}};
        EXPECT_EQ(files::Read(path), expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) << whole;
        EXPECT_EQ(Preferences::GetString("queue"), whole);
        Preferences::DeleteKey("after");
    }
    Preferences::SetString("queue", "set whole");
    Preferences::Flush();
    Restart();
    EXPECT_EQ(Preferences::GetString("queue"), "set whole");
}

TEST_F(StorageTest, EveryUnreadablePreferenceFileIsKeptAndReportedWithItsReason) {
    const auto path = dataFolder.Path() / Preferences::FILE_NAME;
    const std::pair<const char*, const char*> damages[]{{R"({"cut":)", "(it does not parse: "},
                                                        {"[1]", "(it holds no object)"},
                                                        {"", "(it is empty)"},
                                                        {nullptr, "(Is a directory)"}};
    for (const auto& [damaged, reason] : damages) {
        if (damaged) {
            files::Write(path, damaged);
        } else {
            std::filesystem::create_directory(path);
        }
        Restart();
        Preferences::SetInt("key", 1);
        Preferences::Flush();
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::StartsWith(path.native() + " cannot be read "),
                                                        testing::HasSubstr(reason))));
        EXPECT_EQ(Preferences::GetInt("key"), 1);
        std::filesystem::remove(path);
    }
    EXPECT_EQ(files::Read(path.native() + ".unreadable"), R"({"cut":)");
    EXPECT_EQ(files::Read(path.native() + ".unreadable-2"), "[1]");
    EXPECT_EQ(files::Read(path.native() + ".unreadable-3"), "");
    EXPECT_TRUE(std::filesystem::is_directory(path.native() + ".unreadable-4"));
}

TEST_F(StorageTest, ADataFolderIsHeldByOneAtATimeAndMustBeWritable) {
    {
        const desktop::FolderLock lock(dataFolder.Path());
        EXPECT_THROW(desktop::FolderLock{dataFolder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(desktop::FolderLock{dataFolder.Path()});
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
    EXPECT_THROW(desktop::FolderLock{"/proc"}, std::runtime_error);
}

}  // namespace
}  // namespace engine
