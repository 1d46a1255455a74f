#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

/// One letter or inline icon of a rich text.
struct Symbol {
    char32_t letter = 0;
    Sprite icon;
    /// Set inside a colour tag.
    std::optional<Color> color;
    float size = 0;
    /// Of its origin on the baseline, from the top left corner of the block.
    Vec2 position{0};
};

/// A rich text broken into lines.
struct TextLayout {
    /// Of an inline icon, as a share of the font size.
    static constexpr float ICON_SIZE = 1.15f;

    std::vector<Symbol> symbols;
    Vec2 size{0};

    /// Reads the markup only.
    static std::vector<Symbol> Parse(std::string_view markup, float fontSize);
    /// `alignment` is from 0, left, to 1, right. Lines are broken at blanks to stay within `wrapWidth`, if given.
    static TextLayout Arrange(std::vector<Symbol> symbols, float alignment, std::optional<float> wrapWidth);
    void Scale(float factor);
};

}  // namespace engine::ui
