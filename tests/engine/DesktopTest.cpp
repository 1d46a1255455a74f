#include <gmock/gmock.h>

#include "engine/platform/Desktop.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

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
