/*
 * Measures, fits and paints a rich text. SetValue only drops the cached layout; Paint asks
 * LayoutFor for one that suits the box, which is rebuilt when the text, box or font size has
 * changed. Parsing and line breaking are left to TextLayout.
 */
#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/ui/Painter.h"

namespace engine::ui {
namespace {

/// A wrapped text that is too tall is tried again this much smaller, down to a limit.
constexpr float SHRINK_STEP = 0.92f, SMALLEST_WRAPPED = 0.3f;

}  // namespace

void Text::SetValue(std::string value) {
    if (value == _value) return;
    _value = std::move(value);
    _layout.reset();
    AskForResize();
}

Vec2 Text::PreferredSize() const {
    const auto wrapWidth = wraps ? std::optional(Element().Size().x) : std::nullopt;
    return TextLayout::Arrange(TextLayout::Parse(_value, fontSize), alignment.x, wrapWidth).size;
}

void Text::Resize() {
    Vec2 size = Element().Size();
    // Index 1 is the height and 0 the width. A wrapped text keeps its width, because PreferredSize
    // breaks the lines at it.
    size[wraps ? 1 : 0] = PreferredSize()[wraps ? 1 : 0];
    Element().SetSize(size);
}

const TextLayout& Text::LayoutFor(Vec2 box) const {
    // The new key is stored even on a mismatch, ready for the layout made below. An empty _layout
    // forces a new one though the key is the same.
    if (const Vec3 key(box, fontSize); std::exchange(_layoutKey, key) == key && _layout) return *_layout;

    const std::vector<Symbol> symbols = TextLayout::Parse(_value, fontSize);
    const auto arrange = [&](float scale) {
        // Lines are broken at full size in a box widened to match: at scale 0.5, a box of 100
        // wraps at 200.
        return TextLayout::Arrange(symbols, alignment.x, wraps ? std::optional(box.x / scale) : std::nullopt);
    };
    float scale = 1;
    _layout = arrange(scale);
    if (fit != Fit::Shrink || box.x <= 0 || box.y <= 0) return *_layout;

    // The air above and below the letters may stick out.
    const auto height = [&] { return _layout->size.y - fontSize * (Font::LINE_HEIGHT - 1); };
    while (wraps && height() * scale > box.y && scale > SMALLEST_WRAPPED) _layout = arrange(scale *= SHRINK_STEP);
    // Catches what still sticks out, above all unwrapped text: 200 wide in a box of 100 gives 0.5.
    // The height is checked with the scale this leaves, so both limits hold.
    if (_layout->size.x * scale > box.x) scale = box.x / _layout->size.x;
    if (height() * scale > box.y) scale = box.y / height();
    _layout->Scale(scale);
    return *_layout;
}

void Text::Paint(Painter& painter, const Rect& rect) const {
    const TextLayout& layout = LayoutFor(rect.Size());
    // Symbols lie below the block's top at negative heights, hence the added height. A block 40
    // high, centred in a box of 100, has its bottom at 30 and its top at 70.
    const Vec2 topLeft = rect.Min() + (rect.Size() - layout.size) * alignment + Vec2(0, layout.size.y);
    const auto faded = [this](Color other) { return WithAlpha(other, other.a * color.a); };

    // Every outline goes under every letter, a little low, so that it doubles as a shadow.
    for (const Symbol& symbol : layout.symbols) {
        if (outline <= 0 || symbol.icon || symbol.letter == '\n') continue;
        painter.Letter(symbol.letter, topLeft + symbol.position - Vec2(0, symbol.size * outline / 4), symbol.size,
                       faded(outlineColor), outline);
    }
    for (const Symbol& symbol : layout.symbols) {
        const Vec2 origin = topLeft + symbol.position;
        if (symbol.icon) {
            const float side = symbol.size * TextLayout::ICON_SIZE;
            painter.Icon({origin.x, origin.y + (symbol.size * Font::CAP_HEIGHT - side) / 2, side, side}, symbol.icon,
                         faded(WHITE));
        } else if (symbol.letter != '\n') {
            painter.Letter(symbol.letter, origin, symbol.size, symbol.color ? faded(*symbol.color) : color);
        }
    }
}

}  // namespace engine::ui
