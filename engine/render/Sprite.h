#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

/// A picture, by name: Resources/icons/<name>.svg. Icons are square, and are sharp up to about 200 pixels.
struct Sprite {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
