/*
 * Turns PNG and SVG bytes into bitmaps and bitmaps into PNG bytes through SDL's in-memory streams.
 * Both readers end in Adopt, which takes over the loaded surface and brings it to one pixel
 * format; SVG text must first pass IsWholeSvg. Unreadable input gives no bitmap, while a failed
 * write throws.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose};
}

std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    const Surface original(loaded, SDL_FreeSurface);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    // Row by row, because a surface's pitch may be more than its width times 4 bytes.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const PackedColor*>(static_cast<const char*>(surface->pixels) +
                                                               std::ptrdiff_t(y) * surface->pitch);
        std::copy_n(row, surface->w, &bitmap.At(0, y));
    }
    return bitmap;
}

/// Whether the text is one `svg` element that is closed, with every tag inside it closed in turn. From a text cut
/// short, the reader would draw the shapes before the cut and say nothing.
bool IsWholeSvg(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    std::vector<std::string_view> open;
    bool hasRoot = false;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        // Comments and CDATA may hold angle brackets of their own, so each ends only at its own
        // mark.
        const std::string_view closing = rest.starts_with("<!--") ? "-->" : rest.starts_with("<![CDATA[") ? "]]>" : ">";
        const std::size_t end = text.find(closing, at);
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        at = end + closing.size();
        if (tag.starts_with('?') || tag.starts_with('!')) continue;
        // For a closing tag the name starts after the slash: both "g id='a'" and "/g" give "g".
        const std::string_view name =
            tag.substr(tag.starts_with('/'), tag.find_first_of(BLANKS) - tag.starts_with('/'));
        if (tag.starts_with('/')) {
            if (open.empty() || open.back() != name) return false;
            open.pop_back();
            continue;
        }
        if (open.empty() && (hasRoot || name != "svg")) return false;
        hasRoot = true;
        if (!tag.ends_with('/')) open.push_back(name);
    }
    // A text cut after an opening svg and g leaves two names open and fails; so does an empty one.
    return hasRoot && open.empty();
}

}  // namespace

std::string Bitmap::ToPng() const {
    // SDL takes a pointer to writable pixels, which a const method cannot give of its own.
    std::vector<PackedColor> copy = pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Room for pixels that do not compress at all.
    std::string bytes(pixels.size() * 6 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), int(bytes.size())), SDL_RWclose);
    // The 0 leaves the stream open: its owner closes it, and its position is still needed for the
    // length.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    bytes.resize(std::size_t(SDL_RWtell(stream.get())));
    return bytes;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    return bytes.empty() ? std::nullopt : Adopt(IMG_LoadPNG_RW(Reading(bytes).get()));
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text, int side) {
    return IsWholeSvg(text) ? Adopt(IMG_LoadSizedSVG_RW(Reading(text).get(), side, side)) : std::nullopt;
}

}  // namespace engine
