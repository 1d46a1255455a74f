#include "engine/render/Font.h"

#include <span>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {
namespace {

constexpr int FIELD_EM = 48;
constexpr int OVERSAMPLING = 3;
constexpr int RASTER_EM = FIELD_EM * OVERSAMPLING;
constexpr int RASTER_REACH = int(Font::FIELD_REACH * RASTER_EM + 0.5f);  // NOLINT(bugprone-incorrect-roundings)

class Typeface {
public:
    Typeface() {
        if (FT_Init_FreeType(&_library) || FT_New_Face(_library, TIDEHAUL_FONT, 0, &_face))
            throw std::runtime_error("Cannot load the font " TIDEHAUL_FONT);
        FT_Set_Pixel_Sizes(_face, 0, RASTER_EM);
    }
    ~Typeface() { FT_Done_FreeType(_library); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    const FT_GlyphSlotRec& Load(char32_t letter, FT_Int32 flags) {
        FT_Load_Char(_face, letter, flags | FT_LOAD_NO_HINTING);
        return *_face->glyph;
    }

    std::unordered_map<char32_t, float> advances;

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

Typeface& TheTypeface() {
    static Typeface typeface;
    return typeface;
}

bool IsInked(const FT_Bitmap& raster, Int2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < int(raster.width) && p.y < int(raster.rows) &&
           raster.buffer[p.y * raster.pitch + p.x] >= 128;
}

/// The points halfway between inked pixels and their blank neighbours.
std::vector<Vec2> EdgeOf(const FT_Bitmap& raster) {
    std::vector<Vec2> edge;
    for (int y = -1; y < int(raster.rows); ++y) {
        for (int x = -1; x < int(raster.width); ++x) {
            const bool isInked = IsInked(raster, {x, y});
            if (isInked != IsInked(raster, {x + 1, y})) edge.emplace_back(float(x) + 0.5f, y);
            if (isInked != IsInked(raster, {x, y + 1})) edge.emplace_back(x, float(y) + 0.5f);
        }
    }
    return edge;
}

}  // namespace

float Font::Advance(char32_t letter) {
    Typeface& typeface = TheTypeface();
    const auto [entry, isNew] = typeface.advances.try_emplace(letter);
    if (isNew) entry->second = float(typeface.Load(letter, FT_LOAD_DEFAULT).advance.x) / 64 / RASTER_EM;
    return entry->second;
}

Font::Glyph Font::Render(char32_t letter) {
    const FT_GlyphSlotRec& slot = TheTypeface().Load(letter, FT_LOAD_RENDER);
    const std::vector<Vec2> edge = EdgeOf(slot.bitmap);
    if (edge.empty()) return {};

    Bitmap field((Int2(slot.bitmap.width, slot.bitmap.rows) + 2 * RASTER_REACH) / OVERSAMPLING + 1);
    for (int y = 0; y < field.size.y; ++y) {
        const int rasterY = y * OVERSAMPLING + OVERSAMPLING / 2 - RASTER_REACH;
        // The edge is listed row by row, so the part within reach is one run of it.
        const auto first =
            std::ranges::find_if(edge, [&](Vec2 point) { return point.y >= float(rasterY - RASTER_REACH); });
        const auto last =
            std::find_if(first, edge.end(), [&](Vec2 point) { return point.y > float(rasterY + RASTER_REACH); });
        for (int x = 0; x < field.size.x; ++x) {
            const Int2 p(x * OVERSAMPLING + OVERSAMPLING / 2 - RASTER_REACH, rasterY);
            float squared = RASTER_REACH * RASTER_REACH;
            for (const Vec2& point : std::span(first, last))
                squared = std::min(squared, glm::dot(point - Vec2(p), point - Vec2(p)));
            const float distance = std::sqrt(squared) / RASTER_REACH * (IsInked(slot.bitmap, p) ? 1.f : -1.f);
            field.At(x, y) = Pack(WithAlpha(WHITE, 0.5f + distance / 2));
        }
    }
    const Vec2 size = Vec2(field.size) / float(FIELD_EM);
    const Vec2 topLeft = Vec2(slot.bitmap_left - RASTER_REACH, slot.bitmap_top + RASTER_REACH) / float(RASTER_EM);
    return {std::move(field), {topLeft.x, topLeft.y - size.y, size.x, size.y}};
}

}  // namespace engine
