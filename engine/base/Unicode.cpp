/*
 * Converts between UTF-8 and UTF-16 and shortens text, one code point at a time through utf8proc.
 * Bad input never stops a conversion: it is replaced, and reading goes on with the next byte or
 * unit.
 */
#include "engine/base/Unicode.h"

#include <utf8proc.h>

namespace engine {
namespace {

constexpr utf8proc_int32_t REPLACEMENT = 0xFFFD;
constexpr utf8proc_int32_t HIGH_SURROGATE = 0xD800, LOW_SURROGATE = 0xDC00, FIRST_PAIRED = 0x10000;
constexpr int SURROGATE_BITS = 10, SURROGATE_MASK = (1 << SURROGATE_BITS) - 1;

bool IsSurrogate(utf8proc_int32_t unit, utf8proc_int32_t half) {
    return (unit & ~SURROGATE_MASK) == half;
}

/// The bytes of the letter that `utf8` starts with.
std::size_t FirstLetterLength(std::string_view utf8) {
    utf8proc_int32_t point = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), std::ssize(utf8), &point);
    // Invalid input still counts as one byte, so loops over the text move on.
    return length > 0 ? std::size_t(length) : 1;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    while (!utf8.empty()) {
        utf8proc_int32_t point = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), std::ssize(utf8), &point);
        // On failure the length is negative, and a single byte is skipped.
        utf8.remove_prefix(length > 0 ? std::size_t(length) : 1);
        if (point < FIRST_PAIRED) {
            units += char16_t(length > 0 ? point : REPLACEMENT);
            continue;
        }
        // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D, and its low ten bits,
        // 0x200, give 0xDE00.
        units += char16_t(HIGH_SURROGATE + ((point - FIRST_PAIRED) >> SURROGATE_BITS));
        units += char16_t(LOW_SURROGATE + (point & SURROGATE_MASK));
    }
    return units;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string text;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        utf8proc_int32_t point = utf16[i];
        if (IsSurrogate(point, HIGH_SURROGATE) && i + 1 < utf16.size() && IsSurrogate(utf16[i + 1], LOW_SURROGATE)) {
            // The low half is consumed here by `++i`, so the loop does not read it again.
            point = FIRST_PAIRED + ((point & SURROGATE_MASK) << SURROGATE_BITS) + (utf16[++i] & SURROGATE_MASK);
        }
        utf8proc_uint8_t bytes[4];
        // A surrogate still alone at this point is no valid code point.
        const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(point) ? point : REPLACEMENT, bytes);
        text.append(bytes, bytes + length);
    }
    return text;
}

std::string Shortened(std::string_view utf8, std::size_t mostLetters) {
    std::size_t kept = 0;
    for (std::size_t letters = 0; letters < mostLetters && kept < utf8.size(); ++letters)
        kept += FirstLetterLength(utf8.substr(kept));
    // Three letters of "naïve" are four bytes, so "naï" and the ellipsis remain.
    return kept < utf8.size() ? std::string(utf8.substr(0, kept)) + "\u2026" : std::string(utf8);
}

}  // namespace engine
