#include "engine/render/Font.h"

#include <map>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

constexpr int FIELD_EM = 48;
constexpr int OVERSAMPLING = 3;
constexpr int RASTER_EM = FIELD_EM * OVERSAMPLING;
constexpr int RASTER_REACH = int(Font::FIELD_REACH * RASTER_EM + 0.5f);  // NOLINT(bugprone-incorrect-roundings)

/// What FreeType says of an error, which it keeps to itself unless it is built to tell.
std::string Reason(FT_Error error) {
    // NOLINTBEGIN(cppcoreguidelines-macro-usage)
    // clang-format off
#undef FTERRORS_H_
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERRORDEF(e, v, s) case v: return s;
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
    // clang-format on
    // NOLINTEND(cppcoreguidelines-macro-usage)
    return fmt::format("FreeType error {}", error);
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | std::uint8_t(bytes[i]);
    return value;
}

constexpr std::size_t DIRECTORY = 12, ENTRY = 16;

/// Whether the table directory of the font at `at` in a font file, or a table it lists, reaches past the file's end.
/// Each entry is looked at once, in `seen`, so that no count in the file costs more than its length.
bool IsCutShortAt(std::string_view bytes, std::uint64_t at, std::vector<bool>& seen) {
    if (at + DIRECTORY > bytes.size()) return true;
    const std::uint64_t end = at + DIRECTORY + (BigEndian(bytes, at + 4) >> 16) * ENTRY;
    if (end > bytes.size()) return true;
    for (std::uint64_t entry = at + DIRECTORY; entry < end; entry += ENTRY) {
        if (seen[entry]) continue;
        seen[entry] = true;
        if (std::uint64_t(BigEndian(bytes, entry + 8)) + BigEndian(bytes, entry + 12) > bytes.size()) return true;
    }
    return false;
}

/// Whether a font file's own table of contents reaches past its end. FreeType opens such a file, and quietly drops
/// the tables that lie past its end, whose letters then load as blanks. In a collection, each of its fonts is checked.
bool IsCutShort(std::string_view bytes) {
    constexpr std::size_t COLLECTION_HEADER = 12, OFFSET = 4;
    constexpr std::uint32_t TRUETYPE = 0x00010000, APPLE = 0x74727565, OPENTYPE = 0x4F54544F, COLLECTION = 0x74746366;
    // What is neither a font of tables nor a collection of them is left to FreeType to judge.
    if (bytes.size() < OFFSET) return false;
    const std::uint32_t kind = BigEndian(bytes, 0);
    const bool isSingle = kind == TRUETYPE || kind == APPLE || kind == OPENTYPE;
    if (!isSingle && kind != COLLECTION) return false;
    std::vector<bool> seen(bytes.size());
    if (isSingle) return IsCutShortAt(bytes, 0, seen);
    if (bytes.size() < COLLECTION_HEADER) return true;
    const std::uint64_t end = COLLECTION_HEADER + std::uint64_t(BigEndian(bytes, 8)) * OFFSET;
    if (end > bytes.size()) return true;
    for (std::uint64_t offset = COLLECTION_HEADER; offset < end; offset += OFFSET) {
        if (IsCutShortAt(bytes, BigEndian(bytes, offset), seen)) return true;
    }
    return false;
}

/// One font file, read whole and checked whole, so that no letter can be missing later.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file) : _file(file), _bytes(files::ReadNeeded(file)) {
        if (IsCutShort(_bytes)) Refuse("it is cut short");
        if (const FT_Error error = FT_Init_FreeType(&_library)) Refuse(Reason(error));
        const FT_Error error = FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(_bytes.data()),
                                                  FT_Long(_bytes.size()), 0, &_face);
        if (error) Refuse("it is not a font (" + Reason(error) + ")");
        if (FT_Select_Charmap(_face, FT_ENCODING_UNICODE)) Refuse("it maps no Unicode letters");
        for (FT_Long glyph = 0; glyph < _face->num_glyphs; ++glyph) {
            if (const FT_Error failure = FT_Load_Glyph(_face, FT_UInt(glyph), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING))
                Refuse(fmt::format("its glyph {} of {} does not load ({})", glyph, _face->num_glyphs, Reason(failure)));
        }
        if (const FT_Error failure = FT_Set_Pixel_Sizes(_face, 0, RASTER_EM)) Refuse(Reason(failure));
    }
    ~Typeface() { FT_Done_FreeType(_library); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// Null, having said why once, for a letter that does not load.
    const FT_GlyphSlotRec* Load(char32_t letter, FT_Int32 flags) {
        if (const FT_Error error = FT_Load_Char(_face, letter, flags | FT_LOAD_NO_HINTING)) {
            if (_failed.insert(letter).second)
                Log::Error("{}: the letter U+{:04X} does not load ({})", _file.native(), std::uint32_t(letter),
                           Reason(error));
            return nullptr;
        }
        return _face->glyph;
    }

    std::unordered_map<char32_t, float> advances;

private:
    [[noreturn]] void Refuse(std::string_view reason) {
        FT_Done_FreeType(std::exchange(_library, nullptr));
        throw files::InstallError(_file, reason);
    }

    std::filesystem::path _file;
    std::string _bytes;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    std::set<char32_t> _failed;
};

/// Each file is checked once a process, and kept: a test starts many engines.
Typeface& Opened(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::unique_ptr<Typeface>> opened;
    std::unique_ptr<Typeface>& typeface = opened[file];
    if (!typeface) typeface = std::make_unique<Typeface>(file);
    return *typeface;
}

RunLocal<Typeface*> current{[] { return &Opened(Application->fontFile); }};

Typeface& TheTypeface() {
    return **current;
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

void Font::Load() {
    TheTypeface();
}

float Font::Advance(char32_t letter) {
    Typeface& typeface = TheTypeface();
    const auto [entry, isNew] = typeface.advances.try_emplace(letter);
    if (!isNew) return entry->second;
    const FT_GlyphSlotRec* slot = typeface.Load(letter, FT_LOAD_DEFAULT);
    return entry->second = slot ? float(slot->advance.x) / 64 / RASTER_EM : 0;
}

Font::Glyph Font::Render(char32_t letter) {
    const FT_GlyphSlotRec* loaded = TheTypeface().Load(letter, FT_LOAD_RENDER);
    if (!loaded) return {};
    const FT_GlyphSlotRec& slot = *loaded;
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
