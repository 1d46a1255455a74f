/*
 * Hashes text with SHA-256 and writes the digest as hexadecimal.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/net/Hashing.h"

namespace px {

class PXCrypto {
public:
    /// As 64 lower-case hexadecimal digits.
    static std::string GetSHA256(std::string_view text) { return GetHexStringFromHash(engine::Sha256(text)); }
    // Each byte gives two digits, with a leading zero where needed: 0x0a and 0xff become "0aff".
    static std::string GetHexStringFromHash(std::span<const std::uint8_t> bytes) {
        return fmt::format("{:02x}", fmt::join(bytes, ""));
    }
};

}  // namespace px
