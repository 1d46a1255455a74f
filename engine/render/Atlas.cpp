/*
 * Packs pictures into one texture on horizontal shelves and remembers where each went. Icon and
 * Letter look in their maps first; a new picture goes to Place, which finds a shelf, growing the
 * atlas until one fits or it can grow no more, and queues the pixels for upload. Positions are
 * stored in texels and turned into shares of the current size on each call, so stored entries
 * outlast growth.
 */
#include "engine/render/Atlas.h"

#include <bit>

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr int SMALLEST_ICON = 32, LARGEST_ICON = 512;
/// Shelves come in multiples of this height.
constexpr int SHELF_STEP = 8;

/// With a clear margin whose colours continue the icon's, so that filtering draws no dark rim.
Bitmap Padded(const Bitmap& icon, int side) {
    Bitmap padded(Int2(side + 2));
    // An icon of 64x32 for a side of 64 goes into 66x66 at (1, 17).
    const Int2 corner = (padded.size - icon.size) / 2;
    const auto source = [&](Int2 p) {
        p -= corner;
        return p.x >= 0 && p.y >= 0 && p.x < icon.size.x && p.y < icon.size.y ? icon.At(p.x, p.y) : PackedColor(0);
    };
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            PackedColor& pixel = padded.At(x, y) = source({x, y});
            // Neighbours are read from the icon, not from the padded copy, so the colour spreads
            // by one pixel only; where several are visible, the last wins.
            for (int neighbour = 0; neighbour < 9 && pixel.a == 0; ++neighbour) {
                const PackedColor near = source({x + neighbour % 3 - 1, y + neighbour / 3 - 1});
                if (near.a > 0) pixel = {near.r, near.g, near.b, 0};
            }
        }
    }
    return padded;
}

}  // namespace

Atlas::Atlas(Int2 largest, Int2 size) : _largest(glm::max(largest, size)), _size(size) {}

Rect Atlas::Icon(const Sprite& sprite, float pixels) {
    // Powers of two let nearby sizes share an entry: 100 pixels give 128, and 600 give 512.
    const int side = int(std::bit_ceil(unsigned(std::clamp<float>(pixels, SMALLEST_ICON, LARGEST_ICON))));
    const auto [entry, isNew] = _icons.try_emplace({sprite.name, side});
    if (!isNew) return ToUv(entry->second);

    entry->second = Place(Padded(sprite.Picture(side).value_or(Bitmap()), side)).Grown(-1);
    return ToUv(entry->second);
}

Atlas::Glyph Atlas::Letter(char32_t letter) {
    const auto [entry, isNew] = _letters.try_emplace(letter);
    if (isNew) {
        Font::Glyph glyph = Font::Render(letter);
        // A letter with nothing to draw keeps its empty entry, and so is not rendered again.
        if (glyph.field.pixels.empty()) return {};
        // Half a pixel in, so that filtering never reaches a neighbour.
        const float halfPixel = glyph.rect.width / float(glyph.field.size.x) / 2;
        // The rect shrinks by the same half pixel in its own units, so the letter keeps its scale.
        entry->second = {Place(std::move(glyph.field)).Grown(-0.5f), glyph.rect.Grown(-halfPixel)};
    }
    return {ToUv(entry->second.uv), entry->second.rect};
}

Rect Atlas::Place(Bitmap bitmap) {
    const Int2 size = bitmap.size;
    Shelf* shelf = ShelfFor(size);
    while (!shelf && Grow()) shelf = ShelfFor(size);
    if (!shelf) {
        _isFull = true;
        return {};
    }
    const Int2 at(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
    _uploads.push_back({at, std::move(bitmap)});
    return Rect::Between(Vec2(at), Vec2(at + size));
}

/// A shelf about as tall as the picture if one has room, else a new one, else a taller one, rather than grow.
Atlas::Shelf* Atlas::ShelfFor(Int2 size) {
    // A height of 66 rounds up to 72, and the snug search then takes shelves from 72 to 90.
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    const auto lowest = [&](int tallest) {
        Shelf* found = nullptr;
        for (Shelf& shelf : _shelves) {
            const bool fits = shelf.height >= height && shelf.height <= tallest && shelf.used + size.x <= _size.x;
            if (fits && (!found || shelf.height < found->height)) found = &shelf;
        }
        return found;
    };
    if (Shelf* snug = lowest(height + height / 4)) return snug;
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (size.x <= _size.x && top + height <= _size.y) return &_shelves.emplace_back(Shelf{top, height, 0});
    return lowest(_size.y);
}

/// Taller first, so that a wide atlas becomes square.
bool Atlas::Grow() {
    // From 2048x1024 with a largest of 4096x4096 the steps are 2048x2048, 4096x2048 and 4096x4096.
    const bool canBeTaller = _size.y * 2 <= _largest.y, canBeWider = _size.x * 2 <= _largest.x;
    if (!canBeTaller && !canBeWider) return false;
    (canBeTaller && (_size.y < _size.x || !canBeWider) ? _size.y : _size.x) *= 2;
    return true;
}

Rect Atlas::ToUv(const Rect& texels) const {
    return Rect::Between(texels.Min() / Vec2(_size), texels.Max() / Vec2(_size));
}

}  // namespace engine
