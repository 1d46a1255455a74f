#include <gtest/gtest.h>

#include "engine/base/Unicode.h"

namespace engine {
namespace {

TEST(UnicodeTest, AShortenedTextKeepsWholeLettersAndAnEllipsisInPlaceOfTheRest) {
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"", 0, ""},
        {"abc", 3, "abc"},
        {"abcd", 3, "abc\u2026"},
        {"abc", 0, "\u2026"},
        // Two-byte, three-byte and four-byte letters are counted as one each.
        {"\u00e9\u00e9\u00e9", 2, "\u00e9\u00e9\u2026"},
        {"a\u20acb", 2, "a\u20ac\u2026"},
        {"a\U0001F600b", 2, "a\U0001F600\u2026"},
        {"\U0001F600", 1, "\U0001F600"},
        // A byte that is no letter is one, and a letter cut short before its end is as many as its bytes.
        {"\xFF\xFE"
         "ab",
         1, "\xFF\u2026"},
        {"\xE2\x82"
         "ab",
         1, "\xE2\u2026"},
    };
    for (const auto& [text, most, shortened] : cases)
        EXPECT_EQ(Shortened(text, most), shortened) << text << " " << most;
    const std::string shortened = Shortened(std::string(1'000'000, 'x'), 200);
    EXPECT_EQ(shortened.find_first_not_of('x'), 200);
    EXPECT_EQ(shortened.substr(200), "\u2026");
}

}  // namespace
}  // namespace engine
