#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Lays out the one texture from which all icons, letters and rounded shapes are drawn, so that a whole screen
/// takes one call. Pictures are made when first asked for. Texture coordinates have their origin at the top left.
class Atlas {
public:
    /// Wide and low: a whole screen's icons and letters, even a tall phone's, take less than half of it.
    static constexpr Int2 SIZE{2048, 1024};
    /// Off the texture lies the distance field of a white disc, which the shader works out exactly: 1 in the middle
    /// and 0.5 on the edge.
    static constexpr Vec2 DISC_CENTER{-4};
    static constexpr float DISC_RADIUS = 1;
    static constexpr Vec2 SOLID_UV = DISC_CENTER;

    struct Glyph {
        Rect uv;
        /// As Font::Glyph has it.
        Rect rect;
    };
    struct Upload {
        Int2 at;
        Bitmap bitmap;
    };

    /// The icon at a resolution fit for that many pixels. A missing one is logged and is blank.
    Rect Icon(const Sprite& sprite, float pixels);
    const Glyph& Letter(char32_t letter);

    /// What the device has yet to copy into its texture.
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }
    /// Something did not fit: the picture should be gathered again with a new atlas.
    bool IsFull() const { return _isFull; }

private:
    struct Shelf {
        int y, height, used;
    };

    Rect Place(Bitmap bitmap);

    std::map<std::pair<std::string, int>, Rect> _icons;
    std::unordered_map<char32_t, Glyph> _letters;
    std::vector<Shelf> _shelves;
    std::vector<Upload> _uploads;
    bool _isFull = false;
};

}  // namespace engine
