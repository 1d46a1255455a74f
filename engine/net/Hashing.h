#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
/// In the standard alphabet, padded, on one line.
std::string Base64(std::string_view bytes);

}  // namespace engine
