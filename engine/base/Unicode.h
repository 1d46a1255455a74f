#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
/// Each surrogate without its partner becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);
/// `utf8` up to its `mostLetters`th letter, with an ellipsis in place of the rest, if there is more. A letter is never
/// split, and a byte that is not valid UTF-8 counts as one letter.
std::string Shortened(std::string_view utf8, std::size_t mostLetters);

}  // namespace engine
