/*
 * Pins down how the JSON reader and writer treat clean, sloppy and broken text, and checks the
 * hashing and Base64 helpers against known results. Most JSON cases go through text, value and
 * text again, or expect null or an exception.
 */
#include <gtest/gtest.h>

#include "Packages/com.px.sdk.core.utils/PXCrypto.h"
#include "Packages/com.px.sdk.core.utils/PXJson.h"

namespace px {
namespace {

TEST(PXJson, ReadsLenientlyAndWritesCompactly) {
    const std::pair<std::string, std::string> cases[] = {
        {R"( { "b" : 1, "a": 2.5, "c": "x", "d": [true, null, false] } trailing)",
         R"({"b":1,"a":2.5,"c":"x","d":[true,null,false]})"},
        {R"({"k":1,"other":0,"k":2})", R"({"k":2,"other":0})"},
        {"[,1,,2,]", "[1,2]"},
        {"[1e-5,1e5,-7,12abc,99999999999999999999]", "[1e-05,100000,-7,0,0]"},
        {R"("é\n\/\q\"\u0041")", R"("\u00e9\n/\"A")"},
        {R"("\ud83d\ude00 😀")", R"("\ud83d\ude00 \ud83d\ude00")"},
        {"\"\\ud83d \\ude00 \xff\xc3\"", R"("\ufffd \ufffd \ufffd\ufffd")"},
        {R"("unfinished\)", R"("unfinished")"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(PXJson::Serialize(PXJson::Deserialize(text)), written) << text;

    // The decimal point decides the type, even for a whole number.
    EXPECT_TRUE(PXJson::Deserialize("1").As<std::int64_t>());
    EXPECT_TRUE(PXJson::Deserialize("1.0").As<double>());
    // A float is written in its own short form, not with the extra digits it would show as a
    // double.
    EXPECT_EQ(PXJson::Serialize(clients::Properties{{"float", 0.1f}, {"bad\xe2", true}}),
              R"({"float":0.1,"bad\ufffd":true})");
}

TEST(PXJson, MalformedAndHostileTextReadsAsNull) {
    std::string deepObjects;
    // The nesting is deep enough to exhaust the stack of a reader that recursed without a limit.
    for (int level = 0; level < 200'000; ++level) deepObjects += R"({"a":)";
    const std::string cases[] = {"",
                                 "nothing",
                                 R"({"a":1)",
                                 "[1,2",
                                 R"({"a" 1})",
                                 "[1:2]",
                                 R"({"a":[:]})",
                                 deepObjects,
                                 std::string(200'000, '[') + std::string(200'000, ']')};
    // The message is cut short, as some of these texts are hundreds of thousands of characters
    // long.
    for (const std::string& text : cases) EXPECT_TRUE(PXJson::Deserialize(text).IsNull()) << text.substr(0, 20);
}

TEST(PXJson, ABadUnicodeEscapeThrowsButIsOnlyUnreadableToCallers) {
    // A wrong digit, an escape cut off by the quote, and a sign that a plain number parser might
    // accept.
    for (const char* text : {R"({"a":"\u12g4"})", R"({"a":"\u12)", R"({"a":"\u-123"})"}) {
        EXPECT_THROW(PXJson::Deserialize(text), std::invalid_argument) << text;
        EXPECT_FALSE(PXJson::DeserializeObject(text)) << text;
    }
}

TEST(Hashing, MatchesThePublishedVectors) {
    EXPECT_EQ(PXCrypto::GetSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(engine::Base64(""), "");
    EXPECT_EQ(engine::Base64("fo"), "Zm8=");
    // The last two bytes give the digits 62, 63 and 60, so both + and / are covered as well as the
    // padding.
    EXPECT_EQ(engine::Base64("foobar\xfb\xff"), "Zm9vYmFy+/8=");
}

}  // namespace
}  // namespace px
