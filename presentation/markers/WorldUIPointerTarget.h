#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The point in the world that a screen marker follows.
class WorldUIPointerTarget : public engine::Component {
public:
    // Designer data
    bool _isVisibleOnEnable = false;

    /// Whether the owner wants its marker shown.
    bool IsVisible = false;

protected:
    void Enabled() override {
        if (_isVisibleOnEnable) IsVisible = true;
    }
};

/// Marks where a golden chest's button belongs.
class GoldenChestButtonTarget : public engine::Component {
public:
    bool NeedToShow = false;
};

}  // namespace game
