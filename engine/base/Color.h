#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// Red, green, blue and alpha from 0 to 1, as shown on the display, with straight alpha.
using Color = glm::vec4;

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// Darker below a factor of 1, lighter above.
constexpr Color Shade(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

inline constexpr Color WHITE = Rgb(0xFFFFFF);
inline constexpr Color BLACK = Rgb(0x000000);
inline constexpr Color CLEAR = Rgb(0xFFFFFF, 0);

/// A colour as it is stored in vertices and pictures.
using PackedColor = glm::u8vec4;

inline PackedColor Pack(Color color) {
    return PackedColor(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace engine
