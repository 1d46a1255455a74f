/*
 * Loads an icon's SVG and draws it at the requested side. A missing file, a failed decode and an
 * InstallError all end in the same place, with a logged reason and no picture.
 */
#include "engine/render/Sprite.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

RunLocal<std::set<std::string>> told;

}  // namespace

std::optional<Bitmap> Sprite::Picture(int side) const {
    const std::filesystem::path path = Application->resourceFolder / "icons" / (name + ".svg");
    std::string reason;
    try {
        const std::optional<std::string> text = files::ReadInstalled(path);
        if (auto picture = text ? Bitmap::FromSvg(*text, side) : std::nullopt) return picture;
        reason = fmt::format("{} {}", path.native(), text ? "does not decode whole" : "is missing");
    } catch (const files::InstallError& error) {
        reason = error.what();
    }
    // Insertion succeeds once for a name, so later failures stay quiet, even for another reason.
    if (told->insert(name).second) Log::Error("There is no icon '{}': {}", name, reason);
    return std::nullopt;
}

}  // namespace engine
