/*
 * Builds a version 4 id as text from 128 bits of the system's random source, six of which give way
 * to the fixed marks.
 */
#include "engine/system/Random.h"

#include <cstdint>
#include <random>

#include <fmt/format.h>

namespace engine {

std::string NewUuid() {
    thread_local std::random_device source;
    // Two draws are joined into 64 bits, so each must fill exactly 32.
    static_assert(sizeof(std::random_device::result_type) == 4);
    const auto bits = [] { return std::uint64_t(source()) << 32 | source(); };
    const std::uint64_t high = bits(), low = bits();
    // Marked as version 4, variant 1: random.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace engine
