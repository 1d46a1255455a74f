#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace px::text {

// Codes and class names are ASCII, so these two ignore the locale and leave other letters alone.
std::string Lower(std::string text);
std::string Upper(std::string text);

std::string_view Trimmed(std::string_view text);
/// A text that is fit for the log, however often and in whatever case it quotes the secret.
std::string Without(const std::string& text, std::string_view secret);
/// The start of a text that came from the network, on one line: control characters are escaped, and a cut is marked
/// with the whole length.
std::string Excerpt(std::string_view text, std::size_t longest = 200);
/// A random id in the usual 8-4-4-4-12 form that no other installation repeats (`engine::NewUuid`).
std::string NewGuid();

/// Nothing unless the whole text, blanks around it aside, is a number of that type.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace px::text
