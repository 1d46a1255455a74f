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
/// takes one call. Pictures are made when first asked for, and kept. Texture coordinates have their origin at the
/// top left, and are shares of the atlas's size at the time they are given.
class Atlas {
public:
    /// Wide and low: a phone's screen of icons and letters takes less than half of it.
    static constexpr Int2 FIRST_SIZE{2048, 1024};
    /// What it may grow to where the device does not say.
    static constexpr Int2 LARGEST{4096, 4096};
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

    explicit Atlas(Int2 largest = LARGEST, Int2 size = FIRST_SIZE);

    /// The icon at a resolution fit for that many pixels. A missing one is logged and is blank.
    Rect Icon(const Sprite& sprite, float pixels);
    Glyph Letter(char32_t letter);

    /// In texels. It doubles, up to its largest, when what is asked for does not fit, and what was placed keeps its
    /// texels: so texture coordinates given before it grew are out of date.
    Int2 Size() const { return _size; }
    Int2 Largest() const { return _largest; }
    /// What the device has yet to copy into its texture.
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }
    /// Something did not fit even at the largest size: the picture should be gathered again with a new atlas.
    bool IsFull() const { return _isFull; }

private:
    struct Shelf {
        int y, height, used;
    };

    /// In texels.
    Rect Place(Bitmap bitmap);
    Shelf* ShelfFor(Int2 size);
    bool Grow();
    Rect ToUv(const Rect& texels) const;

    Int2 _largest;
    Int2 _size;
    /// In texels.
    std::map<std::pair<std::string, int>, Rect> _icons;
    std::unordered_map<char32_t, Glyph> _letters;
    std::vector<Shelf> _shelves;
    std::vector<Upload> _uploads;
    bool _isFull = false;
};

}  // namespace engine
