#include "engine/net/Hashing.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace engine {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes) {
    std::array<std::uint8_t, 32> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return digest;
}

std::string Base64(std::string_view bytes) {
    // The encoder also writes a terminating zero, for which every string has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    int(bytes.size()));
    return text;
}

}  // namespace engine
