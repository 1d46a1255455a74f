#include "engine/render/Bitmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose};
}

std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    const Surface original(loaded, SDL_FreeSurface);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) return std::nullopt;
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const PackedColor*>(static_cast<const char*>(surface->pixels) +
                                                               std::ptrdiff_t(y) * surface->pitch);
        std::copy_n(row, surface->w, &bitmap.At(0, y));
    }
    return bitmap;
}

}  // namespace

std::string Bitmap::ToPng() const {
    std::vector<PackedColor> copy = pixels;
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Room for pixels that do not compress at all.
    std::string bytes(pixels.size() * 6 + 4096, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), int(bytes.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    bytes.resize(std::size_t(SDL_RWtell(stream.get())));
    return bytes;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    return bytes.empty() ? std::nullopt : Adopt(IMG_LoadPNG_RW(Reading(bytes).get()));
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text, int side) {
    return text.empty() ? std::nullopt : Adopt(IMG_LoadSizedSVG_RW(Reading(text).get(), side, side));
}

}  // namespace engine
