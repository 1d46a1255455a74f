#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

/// A picture, by name: Resources/icons/<name>.svg. Icons are square, and are drawn anew for each size.
struct Sprite {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
