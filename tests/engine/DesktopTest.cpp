/*
 * Checks the desktop layer: window sizes, locale names, the data folder and links handed to
 * xdg-open. Environment variables are replaced for the length of a scope, so the folder and link
 * tests do not depend on the system they run on. The link tests put a shell script in place of
 * xdg-open and talk to it through files in its folder: it reports its argument and process id,
 * then waits for a file before it ends as told. A test therefore calls Answer, OpenUrl, Asked and
 * Release in that order.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Desktop.h"
#include "engine/platform/Window.h"
#include "engine/system/Files.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// An environment variable set, or unset for null, for as long as this lasts.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        // Copied into a string, since a later setenv may invalidate what getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Variable() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }
    // A copy would restore the old value a second time, at the end of another scope.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Not copied, so the name must outlive this object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DesktopTest, ASizeIsWhatAWindowCanBeAndItsRefusalSaysSo) {
    // The limits are inclusive and hold for each side on its own: 1920x320 passes although it is
    // wide, while 1920x300 fails on its height alone. The whole text must match, without signs,
    // spaces or leftovers.
    const std::pair<const char*, std::optional<Int2>> cases[]{
        {"540x1080", Int2(540, 1080)},
        {"180x320", Int2(180, 320)},
        {"8192x8192", Int2(8192, 8192)},
        {"1920x320", Int2(1920, 320)},
        {"1920x300", {}},
        {"179x1080", {}},
        {"540x8193", {}},
        {"x1080", {}},
        {"540x", {}},
        {"540x1080x", {}},
        {"-540x1080", {}},
        {"540 x 1080", {}},
    };
    for (const auto& [text, size] : cases) {
        EXPECT_EQ(desktop::ParseSize(text), size) << text;
        if (!size) {
            EXPECT_THAT(desktop::CheckSize(text), AllOf(HasSubstr("180x320"), HasSubstr("8192x8192"))) << text;
        }
    }
}

TEST(DesktopTest, ALanguageIsReadInEveryFormOfASystemLocale) {
    for (const char* locale : {"de", "DE", "de-DE", "de_DE", "DE-de", "de_DE.UTF-8", "de_DE@euro", "de-Latn-DE"})
        EXPECT_EQ(desktop::LanguageCode(locale), "de") << locale;
    // The code is lowercased and cut off, but not checked against known languages.
    EXPECT_EQ(desktop::LanguageCode("xx_YY"), "xx");
}

TEST(DesktopTest, AnEmptyFolderNameIsRefused) {
    EXPECT_THAT(desktop::CheckFolder(""), HasSubstr("empty"));
    EXPECT_EQ(desktop::CheckFolder("saves"), "");
}

TEST(DesktopTest, TheDataFolderIsBelowAnAbsoluteXdgDataHomeAndElseBelowTheHome) {
    const test::TemporaryFolder home;
    const Variable homeVariable("HOME", home.Path().c_str());
    const fs::path data = home.Path() / "data", fallback = home.Path() / ".local/share/Tidehaul";
    const std::pair<const char*, fs::path> cases[]{
        {data.c_str(), data / "Tidehaul"},
        {nullptr, fallback},
        // Neither the system's root nor the folder that the game was started from.
        {"", fallback},
        {"data", fallback},
        {"./data", fallback},
    };
    for (const auto& [dataHome, folder] : cases) {
        // Lives for one round of the loop, so each case starts from the variable's former state.
        const Variable dataHomeVariable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(desktop::DataFolder("Tidehaul"), folder) << (dataHome ? dataHome : "unset");
    }

    // Neither variable gives an absolute folder, so there is nothing to fall back on and the error
    // has to name both.
    const Variable noDataHome("XDG_DATA_HOME", nullptr), relativeHome("HOME", "home");
    EXPECT_THAT([] { desktop::DataFolder("Tidehaul"); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("XDG_DATA_HOME"), HasSubstr("HOME"))));
}

/// With an xdg-open of its own on PATH, which tells what it was given and then waits for the word to answer, as one
/// that has started a browser keeps running until the browser closes.
class DesktopLinkTest : public test::EngineTest {
protected:
    // Bounds each wait on the other process, so that a failure ends the test instead of hanging
    // it.
    static constexpr std::chrono::seconds PATIENCE{10};

    // The script writes the link to a temporary name and renames it after the process id is
    // stored. So once "asked" exists, it is complete and the id can be read. Its tools are named
    // by full path because PATH holds this folder alone.
    void Answer(const std::string& answer) {
        std::ofstream(opener) << "#!/bin/sh\n"
                                 "here=${0%/*}\n"
                                 "printf %s \"$1\" >\"$here/asked.part\" && echo $$ >\"$here/pid\" &&\n"
                                 "    /bin/mv \"$here/asked.part\" \"$here/asked\"\n"
                                 "while [ ! -e \"$here/go\" ]; do /bin/sleep 0.01; done\n"
                              << answer << "\n";
        fs::permissions(opener, fs::perms::owner_all);
        // Left over from an earlier case, "asked" would be read too soon and "go" would let the
        // new script end without waiting.
        for (const char* file : {"asked", "pid", "go"}) fs::remove(programs.Path() / file);
        log.clear();
    }

    /// The link that the opener was given, once it is running.
    std::string Asked() {
        for (const auto giveUpAt = Clock::now() + PATIENCE; !fs::exists(programs.Path() / "asked");) {
            if (Clock::now() > giveUpAt) return "(xdg-open never started)";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return files::Read(programs.Path() / "asked").value_or("");
    }

    // Valid only after Asked has seen the script run; before that the file may be missing, and 0
    // would mean the test's own process to getpgid.
    pid_t Opener() const { return std::stoi(files::Read(programs.Path() / "pid").value_or("0")); }
    void Release() const { std::ofstream(programs.Path() / "go").flush(); }

    /// What is logged once the opener is seen to have ended.
    std::vector<std::string> Outcome() {
        // LogOpenedLinks does not wait, so it is called until something is logged. After ten
        // seconds the empty log is returned and the comparison fails.
        for (const auto giveUpAt = Clock::now() + PATIENCE; log.empty() && Clock::now() < giveUpAt;) {
            desktop::LogOpenedLinks();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return log;
    }

    using Clock = std::chrono::steady_clock;
    // Declared before the members built from its path. Destruction runs the other way, so PATH is
    // restored before the folder goes.
    const test::TemporaryFolder programs;
    const Variable path{"PATH", programs.Path().c_str()};
    const fs::path opener = programs.Path() / "xdg-open";
    /// Given whole to xdg-open as one argument: a shell would run what is in it.
    const std::string link = "https://example.com/policy.html?a=1&b=2;$(touch x) 'c' \"d\"";
};

TEST_F(DesktopLinkTest, WithoutXdgOpenNothingTakesALink) {
    // Answer was not called, so the only folder on PATH is empty.
    EXPECT_FALSE(desktop::OpenUrl(link));
    desktop::LogOpenedLinks();
    EXPECT_THAT(log, testing::IsEmpty()) << "The caller tells that nothing opens it";
}

TEST_F(DesktopLinkTest, ALinkIsOpenedWithoutWaitingAndWhatBecameOfItIsLoggedOnceKnown) {
    // xdg-open's statuses: 0 opened, 3 no program to open it with, 4 the program failed.
    const std::pair<const char*, std::string> cases[]{
        {"exit 0", "Opened " + link},
        {"exit 3", "Nothing on this system opens " + link},
        {"exit 4", "xdg-open could not open " + link + ", with status 4"},
        {"kill -KILL $$", "xdg-open could not open " + link + ", with status 137"},
    };
    // A shell reports death by a signal as 128 plus its number, so SIGKILL, which is 9, gives 137.
    for (const auto& [answer, logged] : cases) {
        Answer(answer);
        // The script cannot end before Release, so returning at all shows that the call did not
        // wait for it.
        EXPECT_TRUE(desktop::OpenUrl(link)) << answer;
        ASSERT_EQ(Asked(), link) << answer;
        const pid_t child = Opener();
        // A Ctrl-C meant for the game does not reach the browser.
        EXPECT_EQ(::getpgid(child), child) << answer;
        desktop::LogOpenedLinks();
        EXPECT_THAT(log, testing::IsEmpty()) << answer << ": logged before xdg-open answered";

        Release();
        EXPECT_THAT(Outcome(), testing::ElementsAre(logged)) << answer;
        // Signal 0 sends nothing and only asks whether the process exists. It succeeds for a
        // zombie as well, so a failure means that the child was also reaped.
        EXPECT_NE(::kill(child, 0), 0) << answer << ": left as a zombie";
    }
}

TEST_F(DesktopLinkTest, AnOpenerStillRunningAsTheEngineEndsLeavesNoZombie) {
    Answer("exit 0");
    ASSERT_TRUE(desktop::OpenUrl(link));
    ASSERT_EQ(Asked(), link);
    const pid_t child = Opener();
    // Ends the engine while the script still waits, so no later LogOpenedLinks can collect the
    // child.
    run.reset();

    Release();
    // The child ends some time after Release, so its disappearance is polled for.
    const auto giveUpAt = Clock::now() + PATIENCE;
    while (::kill(child, 0) == 0 && Clock::now() < giveUpAt) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_NE(::kill(child, 0), 0) << "left as a zombie";
}

TEST(DesktopTest, AWindowLargerThanItsDisplayKeepsItsShape) {
    const Int2 tall{1080, 1920}, square{1080, 1080};
    // Heights are kept to about 93 percent of the display: 1920 allows 1785 and 1080 allows 1004.
    // The width follows the shape, so 892x1785 on the square display becomes 892 * 1004 / 1785 =
    // 501.7, cut to 501. The width itself may fill the display, as 1080x540 does, and without a
    // requested size the shape is 1:2.
    const std::tuple<std::optional<Int2>, Int2, Int2> cases[]{
        {{}, tall, {892, 1785}},
        {{}, {3840, 2160}, {1004, 2008}},
        {Int2(540, 1080), tall, {540, 1080}},
        {Int2(1500, 3000), tall, {892, 1785}},
        {Int2(8192, 8192), tall, {1080, 1080}},
        {Int2(892, 1785), square, {501, 1004}},
        {Int2(1080, 540), square, {1080, 540}},
        // Never smaller than a window can be, even on a tiny display.
        {Int2(540, 1080), {200, 200}, {180, 320}},
    };
    for (const auto& [asked, usable, fitted] : cases) {
        EXPECT_EQ(FitWindow(asked, usable), fitted) << (asked ? asked->x : 0) << " on " << usable.x << "x" << usable.y;
    }
}

}  // namespace
}  // namespace engine
