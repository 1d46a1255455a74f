#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

/// Rich text, on the screen or on a world canvas. It knows <color=#rrggbb[aa]>, <size=N> and <size=N%> with their
/// closing tags, <br>, and inline icons as <sprite=N> or <sprite name="icon">; <b> and <i> change nothing.
/// It is laid out only when drawn or measured.
class Text : public Graphic {
public:
    enum class Fit {
        /// Smaller letters when it would not fit the element.
        Shrink,
        Overflow,
        /// The element takes the text's width, or, when it wraps, its height.
        Resize,
    };

    // Designer data
    float fontSize = 48;
    Vec2 alignment = CENTER;
    bool wraps = false;
    Fit fit = Fit::Shrink;
    /// As a share of the font size, up to 0.15.
    float outline = 0;
    Color outlineColor = BLACK;

    /// The icons of <sprite=0>, <sprite=1> and so on, for this run.
    static void SetNumberedSprites(std::vector<Sprite> sprites);

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    /// As it reads, without markup.
    std::string PlainValue() const;
    /// The size of the letters as a block, at the full font size.
    Vec2 PreferredSize() const;

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    friend void UpdateLayout();

    void Enabled() override { AskForResize(); }
    void AskForResize();
    void Resize();
    const TextLayout& LayoutFor(Vec2 box) const;

    std::string _value;
    mutable std::optional<TextLayout> _layout;
    /// The box and font size that `_layout` was made for.
    mutable Vec3 _layoutKey{0};
};

/// Upper case by Unicode's rules, for UTF-8.
std::string ToUpper(std::string_view text);

}  // namespace engine::ui
