/*
 * Helpers that recase, trim, mask and shorten text, mostly to make it fit for comparison or the
 * log. They work on bytes and treat only ASCII specially, so UTF-8 letters pass through whole.
 * Without relies on Lower keeping the length of its input.
 */
#include "Packages/com.px.sdk.core.utils/PXText.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/system/Random.h"

namespace px::text {
namespace {

// 'C' becomes 'c' as 67 - 65 + 97 = 99. Bytes of non-ASCII letters fall outside the range and
// stay.
std::string Recased(std::string text, char fromA, char toA) {
    constexpr int LETTERS = 26;
    for (char& c : text) {
        if (c >= fromA && c < fromA + LETTERS) c = char(c - fromA + toA);
    }
    return text;
}

}  // namespace

std::string Lower(std::string text) {
    return Recased(std::move(text), 'A', 'a');
}

std::string Upper(std::string text) {
    return Recased(std::move(text), 'a', 'A');
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // For " ab " first is 1 and the last letter is at 2, so the length is 2.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string Without(const std::string& text, std::string_view secret) {
    constexpr std::string_view MASK = "***";
    // An empty needle would be found at each position without moving on, and the loop would not
    // end.
    if (secret.empty()) return text;
    // Keys are quoted back in either case, so both sides are compared in lower case, which keeps every position.
    const std::string folded = Lower(text), needle = Lower(std::string(secret));
    std::string masked;
    std::size_t from = 0;
    for (std::size_t at = folded.find(needle); at != folded.npos; at = folded.find(needle, from)) {
        // With the secret "abc", "key=ABC&x" becomes "key=***&x": the copy comes from the original
        // text, so its case survives.
        masked.append(text, from, at - from).append(MASK);
        from = at + needle.size();
    }
    return masked.append(text, from);
}

std::string Excerpt(std::string_view text, std::size_t longest) {
    constexpr auto IS_CONTINUATION = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    // The limit counts bytes before escaping, so the excerpt itself can be longer.
    std::size_t end = std::min(longest, text.size());
    // A letter is not cut in two.
    while (end > 0 && end < text.size() && IS_CONTINUATION(text[end])) --end;
    std::string excerpt;
    for (const char c : text.substr(0, end)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            excerpt += "\\n";
        } else if (c == '\r') {
            excerpt += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            excerpt += fmt::format("\\x{:02x}", byte);
        } else {
            excerpt += c;
        }
    }
    if (end < text.size()) excerpt += fmt::format("... ({} bytes)", text.size());
    return excerpt;
}

std::string NewGuid() {
    return engine::NewUuid();
}

}  // namespace px::text
