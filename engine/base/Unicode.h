#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each byte that is not valid UTF-8 becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
/// Each surrogate without its partner becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

}  // namespace engine
