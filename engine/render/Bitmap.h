#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// Pixels in memory, row by row from the top.
struct Bitmap {
    Int2 size{0};
    std::vector<PackedColor> pixels;

    Bitmap() = default;
    explicit Bitmap(Int2 dimensions, PackedColor fill = PackedColor(255, 255, 255, 0))
        : size(dimensions), pixels(std::size_t(size.x) * std::size_t(size.y), fill) {}

    PackedColor& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(size.x) + std::size_t(x)]; }
    PackedColor At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(size.x) + std::size_t(x)]; }

    std::string ToPng() const;
    /// Nothing when the bytes are no such picture.
    static std::optional<Bitmap> FromPng(std::string_view bytes);
    /// Nothing when the text is no whole SVG document.
    static std::optional<Bitmap> FromSvg(std::string_view text, int side);
};

}  // namespace engine
