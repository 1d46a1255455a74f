/*
 * Checks that files and preferences survive failed writes, restarts and damaged input. Most tests
 * set preferences or plant a file by hand, call Restart() so that the engine reads it afresh, and
 * compare the values, the log and the files left in the data folder. A preference file that cannot
 * be taken over whole is kept beside the new one as ".unreadable", then "-2", "-3" and so on.
 * Flush() comes before a look at the file, since setting a value does not by itself promise that
 * it is on disk.
 */
#include <csignal>
#include <optional>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/platform/Desktop.h"
#include "engine/system/Files.h"
#include "engine/system/Persistence.h"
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
    // Only the soft limit drops to 8 bytes. The hard one keeps its value, because a process
    // without privileges could not raise it again.
    const rlimit tiny{8, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // The second write is tried only because the first returns false, so both fail and the single
    // error below shows that a repeat is not logged.
    const bool anyWritten = files::Write(path, "more than eight bytes") || files::Write(path, "and the same again");
    // Both settings hold for the whole process, so they are put back before any expectation can
    // write output of its own. The limit goes first, while the signal is still ignored.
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
    // Each pair is the text set and the text expected after the restart. A letter cut short at the
    // end becomes one U+FFFD, while the overlong form and the surrogate in the last pair give one
    // for each of their five bytes.
    const std::pair<std::string, std::string> texts[] = {
        {"\"quoted\" \\ \b\f\n\r\t\x01\x1f\x7f", "\"quoted\" \\ \b\f\n\r\t\x01\x1f\x7f"},
        {"\xF0\x9F\x9A\xA2 \xE2\x82\xAC", "\xF0\x9F\x9A\xA2 \xE2\x82\xAC"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD"},
        {"\xC0\xAF\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    // The text serves as its own key, so keys go through the same escaping and repair; that is why
    // the lookup below uses the repaired form.
    for (const auto& [text, _] : texts) Preferences::SetString(text, text);
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "Привет");
    // The key exists but holds a string, so the caller's fallback comes back rather than a
    // converted value.
    EXPECT_EQ(Preferences::GetInt("text", 9), 9);
    for (const auto& [text, kept] : texts) EXPECT_EQ(Preferences::GetString(kept), kept) << text;
}

TEST_F(StorageTest, ATextSetInPiecesIsWrittenAsTheWholeTextWouldBe) {
    using Piece = Preferences::Piece;
    const auto piece = [](std::string text) { return std::make_shared<const std::string>(std::move(text)); };
    // The pieces are shared pointers that return in several lists, as the same objects at other
    // places. They cover what is hard to join: quotes and backslashes, a control character, and
    // the three bytes of one letter split between cutFront and cutBack.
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
        // This key comes and goes around the queue. nlohmann sorts keys, so "after" stands before
        // "queue" in the expected file.
        Preferences::SetString("after", "\"");
        Preferences::Flush();
        nlohmann::json expected = {{"queue", whole}, {"after", "\""}};
        // The file must match byte for byte. Split bytes that meet across two pieces form a whole
        // letter, but cutFront followed by "]" is replaced.
        EXPECT_EQ(files::Read(path), expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) << whole;
        // Repair happens only on the way to the file; in memory the text keeps its raw bytes.
        EXPECT_EQ(Preferences::GetString("queue"), whole);
        Preferences::DeleteKey("after");
    }
    // A plain string must replace the pieces set before under the same key.
    Preferences::SetString("queue", "set whole");
    Preferences::Flush();
    Restart();
    EXPECT_EQ(Preferences::GetString("queue"), "set whole");
}

TEST_F(StorageTest, EveryUnreadablePreferenceFileIsKeptAndReportedWithItsReason) {
    const auto path = dataFolder.Path() / Preferences::FILE_NAME;
    // The frame around the x's takes 8 bytes before and 2 after, so MOST_BYTES - 9 of them make a
    // file exactly one byte too long.
    const std::string huge = R"({"key":")" + std::string(Preferences::MOST_BYTES - 9, 'x') + R"("})";
    const std::pair<std::optional<std::string>, std::string> damages[]{
        {R"({"cut":)", "(it does not parse: "},
        {"[1]", "(it holds no object)"},
        {"", "(it is empty)"},
        {huge,
         fmt::format("(it is {} bytes long, and none longer than {} is read)", huge.size(), Preferences::MOST_BYTES)},
        {std::nullopt, "(Is a directory)"}};
    for (const auto& [damaged, reason] : damages) {
        if (damaged) {
            files::Write(path, *damaged);
        } else {
            // A directory in the file's place can be opened but not read, which gives the system's
            // own reason. The remove() at the end of each round has cleared the path for it.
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
    // Compared as a bool, so that a failure does not print the whole text.
    EXPECT_TRUE(files::Read(path.native() + ".unreadable-4") == huge);
    EXPECT_TRUE(std::filesystem::is_directory(path.native() + ".unreadable-5"));
}

TEST_F(StorageTest, AValueThatNoPreferenceCanBeCostsOnlyItsKeyAndTheFileIsKeptAsItWas) {
    // Good values stand before, between and after the bad ones. 1e400 is beyond a double, and
    // 100,000 nested brackets would exhaust the stack of a reader that recurses once per level.
    const auto path = dataFolder.Path() / Preferences::FILE_NAME;
    const std::string text = R"({"PXConsentStatus":1,"LocalDevice AdvertisingId":"id","rate":0.5,"huge":1e400,)"
                             R"("digits":)" +
                             std::string(10'000, '9') + R"(,"deep":)" + std::string(100'000, '[') +
                             std::string(100'000, ']') + R"(,"record":{"a":[1]},"none":null,"last":-1e400})";
    files::Write(path, text);
    Restart();
    EXPECT_EQ(Preferences::GetInt("PXConsentStatus"), 1);
    EXPECT_EQ(Preferences::GetString("LocalDevice AdvertisingId"), "id");
    EXPECT_EQ(Preferences::GetFloat("rate"), 0.5f);
    // A null is not among the dropped values: its key stays.
    EXPECT_TRUE(Preferences::HasKey("none"));
    for (const auto& [key, held] : {std::pair{"huge", "a number beyond any range"},
                                    {"digits", "a number beyond any range"},
                                    {"deep", "an array"},
                                    {"record", "an object"},
                                    {"last", "a number beyond any range"}}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
        EXPECT_THAT(log, testing::Contains(fmt::format("preferences.json: {} holds {} and is dropped", key, held)));
    }
    // The change makes Flush() write a new file, and the copy set aside must still hold the
    // original bytes.
    Preferences::SetInt("PXConsentStatus", 2);
    Preferences::Flush();
    EXPECT_TRUE(files::Read(path.native() + ".unreadable") == text);
}

TEST_F(StorageTest, APreferenceFileThatBreaksOffKeepsEveryKeyBeforeTheBreakAndIsKeptAsItWas) {
    const auto path = dataFolder.Path() / Preferences::FILE_NAME;
    const std::string before = R"({"LocalDevice AdjustId":"a","LocalDevice AdvertisingId":"b",)"
                               R"("LocalDevice AmplitudeId":"c","PXConsentStatus":1,"rate":0.5,"record":[1],)";
    // A string of a million letters that never closes. The log line about it must stay under 400
    // characters, so it cannot quote what it failed to read.
    const std::string queue(1'000'000, 'q');
    const std::pair<std::string, std::string> damages[]{
        {R"("zz":NaN})", "zz and any keys after it are dropped, since it does not parse: "},
        {R"("zz":"cut)", "zz and any keys after it are dropped, since it does not parse: "},
        {R"("zz":")" + queue, "zz and any keys after it are dropped, since it does not parse: "},
        {R"("zz":[[1,)", "zz and any keys after it are dropped, since it does not parse: "},
        {R"("zz":1 "after":2})", "any keys after zz are dropped, since it does not parse: "},
        {R"("zz":1}]})", "what follows the object is dropped, since it does not parse: "},
    };
    int kept = 0;
    for (const auto& [damage, lost] : damages) {
        SCOPED_TRACE(damage.substr(0, 20));
        // Several damages expect the same message, so a line left from the round before would
        // satisfy the check.
        log.clear();
        files::Write(path, before + damage);
        Restart();
        EXPECT_EQ(Preferences::GetString("LocalDevice AdjustId"), "a");
        EXPECT_EQ(Preferences::GetString("LocalDevice AdvertisingId"), "b");
        EXPECT_EQ(Preferences::GetString("LocalDevice AmplitudeId"), "c");
        EXPECT_EQ(Preferences::GetInt("PXConsentStatus"), 1);
        EXPECT_EQ(Preferences::GetFloat("rate"), 0.5f);
        // zz survives just where its value 1 was read in full before the break: at the missing
        // comma and at the stray bracket.
        EXPECT_EQ(Preferences::HasKey("zz"), damage.starts_with(R"("zz":1)"));
        EXPECT_FALSE(Preferences::HasKey("after"));
        EXPECT_THAT(log, testing::Contains(testing::AllOf(testing::HasSubstr("preferences.json: " + lost),
                                                          testing::SizeIs(testing::Lt(400)))));
        // The first copy has no number. In the second round kept++ yields 1 and leaves 2, which
        // gives "-2"; afterwards kept is the number of copies so far, and kept + 1 names the one
        // that must not appear.
        const std::string aside = path.native() + (kept++ == 0 ? ".unreadable" : fmt::format(".unreadable-{}", kept));
        EXPECT_TRUE(files::Read(aside) == before + damage);
        // Written again whole though nothing was set, so that the next start keeps no second copy.
        Preferences::Flush();
        Restart();
        EXPECT_FALSE(std::filesystem::exists(path.native() + fmt::format(".unreadable-{}", kept + 1)));
        EXPECT_EQ(Preferences::GetInt("PXConsentStatus"), 1);
        Preferences::SetInt("PXConsentStatus", 2);
        Preferences::Flush();
        Restart();
        EXPECT_EQ(Preferences::GetInt("PXConsentStatus"), 2);
        EXPECT_EQ(Preferences::GetString("LocalDevice AdvertisingId"), "b");
    }
}

TEST_F(StorageTest, NoNumberOfKeysThatNothingReadsCostsAKeyThatIsRead) {
    const auto path = dataFolder.Path() / Preferences::FILE_NAME;
    const auto writeLedBy = [&](const std::string& stray, std::size_t count) {
        nlohmann::json keys = {{"LocalDevice AdvertisingId", "id"}, {"PXConsentStatus", 1}, {"unread", 3}};
        // Sorted keys put the strays first, as both "I" and "K" come before "L". Five padded
        // digits make their text order the same as their number order.
        for (std::size_t key = 0; key < count; ++key) keys[fmt::format("{}{:05}", stray, key)] = 1;
        files::Write(path, keys.dump());
        return keys.dump();
    };
    const auto keysWritten = [&] { return nlohmann::json::parse(*files::Read(path)).size(); };

    // Strays of objects that the world does not have, dropped once it has loaded, leave room for every key.
    const std::string strays = writeLedBy("IdleMoneyFarm Date stray", Preferences::MOST_KEYS);
    Restart();
    EXPECT_EQ(Preferences::GetInt("PXConsentStatus"), 1);
    EXPECT_EQ(Preferences::GetString("LocalDevice AdvertisingId"), "id");
    // Listing by prefix returns strays and does not count as reading them by name; the size of the
    // file written further down depends on that.
    EXPECT_EQ(Preferences::KeysStartingWith("IdleMoneyFarm Date ").size(), Preferences::MOST_KEYS);
    EXPECT_THAT(log, testing::Contains("preferences.json: 3 keys past the first 1000 are written again only once "
                                       "read by name, or as others go"));
    EXPECT_TRUE(files::Read(path.native() + ".unreadable") == strays);
    // With the strays gone there is room again, so even "unread", which nothing asked for, is
    // written.
    for (const std::string& key : Preferences::KeysStartingWith("IdleMoneyFarm Date ")) Preferences::DeleteKey(key);
    Preferences::Flush();
    EXPECT_EQ(nlohmann::json::parse(*files::Read(path)),
              nlohmann::json({{"LocalDevice AdvertisingId", "id"}, {"PXConsentStatus", 1}, {"unread", 3}}));

    // So many keys are no file that the game wrote: those that nothing reads, beyond the bound, are not written.
    writeLedBy("K", 2 * Preferences::MOST_KEYS);
    Restart();
    EXPECT_EQ(Preferences::GetInt("PXConsentStatus"), 1);
    // HasKey() is enough to count as a read by name and keeps this key in the file.
    EXPECT_TRUE(Preferences::HasKey("LocalDevice AdvertisingId"));
    EXPECT_EQ(Preferences::KeysStartingWith("K").size(), 2 * Preferences::MOST_KEYS);
    Preferences::SetInt("set", 1);
    Preferences::Flush();
    // The first MOST_KEYS strays stay, and the three more are the two keys read by name and the
    // new "set".
    EXPECT_EQ(keysWritten(), Preferences::MOST_KEYS + 3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("PXConsentStatus"), 1);
    EXPECT_EQ(Preferences::GetString("LocalDevice AdvertisingId"), "id");
    EXPECT_EQ(Preferences::GetInt("set"), 1);
    EXPECT_FALSE(Preferences::HasKey("unread"));
    // The strays kept are the first in order, so the last of them is one below the bound, counting
    // from 0.
    EXPECT_EQ(Preferences::KeysStartingWith("K").back(), fmt::format("K{:05}", Preferences::MOST_KEYS - 1));
}

TEST_F(StorageTest, AWriteThatFailsStopsNeitherTheOtherWritesNorTheEngine) {
    Persistence::AddWriter([] { throw std::bad_alloc(); });
    Preferences::SetInt("key", 1);
    EXPECT_NO_THROW(Persistence::WriteChanged());
    // The engine writes too as it stops, and must not end the process there.
    Preferences::SetInt("key", 2);
    // The 2 was set after the last explicit write, so it can reach the new run only through the
    // write made while this one stops. That write has to get past the failing writer as well.
    run.reset();
    run.emplace(options);
    EXPECT_EQ(Preferences::GetInt("key"), 2);
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(testing::Gt(1)),
                                             testing::Each(testing::HasSubstr("bad_alloc in writing a file"))));
}

TEST_F(StorageTest, ADataFolderIsHeldByOneAtATimeAndMustBeWritable) {
    {
        // The scope ends this lock before the folder is locked again below. Even the same process
        // cannot hold it twice.
        const desktop::FolderLock lock(dataFolder.Path());
        EXPECT_THROW(desktop::FolderLock{dataFolder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(desktop::FolderLock{dataFolder.Path()});
    // The temporary lock above is already released, and neither it nor the first may leave a file
    // behind.
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
    // No file can be created directly in /proc, not even by root, so this fails whoever runs the
    // test.
    EXPECT_THROW(desktop::FolderLock{"/proc"}, std::runtime_error);
}

}  // namespace
}  // namespace engine
