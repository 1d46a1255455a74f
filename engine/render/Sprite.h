#pragma once

#include <optional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

/// A picture, by name: Resources/icons/<name>.svg. Icons are square, and are drawn anew for each size.
struct Sprite {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;

    /// Icons are decoration: one whose file is missing, cannot be read or does not decode whole gives nothing, and
    /// is told of once.
    std::optional<Bitmap> Picture(int side) const;
};

}  // namespace engine
