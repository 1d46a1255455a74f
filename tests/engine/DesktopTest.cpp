#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/Desktop.h"
#include "engine/platform/Window.h"
#include "engine/system/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// An environment variable set, or unset for null, for as long as this lasts.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Variable() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DesktopTest, ASizeIsWhatAWindowCanBeAndItsRefusalSaysSo) {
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
        const Variable dataHomeVariable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(desktop::DataFolder("Tidehaul"), folder) << (dataHome ? dataHome : "unset");
    }

    const Variable noDataHome("XDG_DATA_HOME", nullptr), relativeHome("HOME", "home");
    EXPECT_THAT([] { desktop::DataFolder("Tidehaul"); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("XDG_DATA_HOME"), HasSubstr("HOME"))));
}

TEST(DesktopTest, ALinkIsTakenOnlyWhenSomethingOnTheSystemOpensIt) {
    const test::TemporaryFolder programs;
    const Variable path("PATH", programs.Path().c_str());
    const std::string link = "https://example.com/policy.html?a=1&b=2";
    EXPECT_FALSE(desktop::OpenUrl(link)) << "without xdg-open";

    // xdg-open's statuses: 0 opened, 3 no program to open it with, 4 the program failed. A browser that it starts may
    // keep it running until the browser closes.
    const std::pair<const char*, bool> cases[]{
        {"exit 0", true}, {"exit 3", false}, {"exit 4", false}, {"exec /bin/sleep 3 >/dev/null 2>&1", true}};
    const fs::path opener = programs.Path() / "xdg-open", asked = programs.Path() / "asked";
    for (const auto& [answer, isTaken] : cases) {
        std::ofstream(opener) << "#!/bin/sh\nprintf %s \"$1\" >\"${0%/*}/asked\"\n" << answer << "\n";
        fs::permissions(opener, fs::perms::owner_all);
        EXPECT_EQ(desktop::OpenUrl(link), isTaken) << answer;
        EXPECT_EQ(files::Read(asked), link) << answer;
        fs::remove(asked);
    }
}

TEST(DesktopTest, AWindowLargerThanItsDisplayKeepsItsShape) {
    const Int2 tall{1080, 1920}, square{1080, 1080};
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
