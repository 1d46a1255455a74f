#include "Packages/com.px.sdk.core.utils/PXText.h"

#include "engine/system/Random.h"

namespace px::text {
namespace {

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
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string Without(std::string text, std::string_view secret) {
    constexpr std::string_view MASK = "***";
    if (secret.empty()) return text;
    for (std::size_t at = text.find(secret); at != text.npos; at = text.find(secret, at + MASK.size())) {
        text.replace(at, secret.size(), MASK);
    }
    return text;
}

std::string NewGuid() {
    return engine::NewUuid();
}

}  // namespace px::text
