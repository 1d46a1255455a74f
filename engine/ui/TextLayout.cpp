/*
 * Turns markup into symbols and symbols into placed lines. Parse tries a tag at each position and
 * otherwise takes one letter, with open colours and sizes kept on stacks; Arrange then cuts the
 * symbols into lines with NextLine and aligns them. The numbered sprites must be set before a text
 * that names them is parsed, or the tag stays as text.
 */
#include "engine/ui/TextLayout.h"

#include <charconv>
#include <map>
#include <span>

#include <utf8proc.h>

#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

constexpr char32_t UNREADABLE = 0xFFFD;
// Counts both brackets, and keeps a stray '<' from searching through a long text.
constexpr std::size_t LONGEST_TAG = 64;

RunLocal<std::vector<Sprite>> numberedSprites;

// The text must not be empty. A byte that does not decode is dropped alone, so reading moves on
// and picks up again at the next good letter.
char32_t TakeLetter(std::string_view& text) {
    utf8proc_int32_t letter = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &letter);
    text.remove_prefix(length > 0 ? std::size_t(length) : 1);
    return length > 0 ? char32_t(letter) : UNREADABLE;
}

void AppendLetter(std::string& text, char32_t letter) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    text.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(utf8proc_int32_t(letter), bytes.data()));
}

// The whole string has to be a number: "12px", an empty string and a value beyond 32 bits all give
// nothing.
std::optional<std::uint32_t> Number(std::string_view digits, int base = 10) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string_view, Color> NAMED{{"white", WHITE},
                                                         {"black", BLACK},
                                                         {"red", Rgb(0xFF0000)},
                                                         {"green", Rgb(0x00C000)},
                                                         {"yellow", Rgb(0xFFEB04)}};
    if (NAMED.contains(value)) return NAMED.at(value);
    const auto hex = value.starts_with('#') ? Number(value.substr(1), 16) : std::nullopt;
    if (!hex) return std::nullopt;
    // Nine characters are '#' and eight digits, with the alpha in the last two: #FF000080 is red
    // at 128 / 255.
    return value.size() == 9 ? Rgb(*hex >> 8, float(*hex & 255) / 255) : Rgb(*hex);
}

/// Reads markup into symbols. What is not a tag that it knows stays as text.
struct Parser {
    // The first entry of each stack is the text's own style and is not popped, so `back` and
    // `front` have something to return. Whoever makes a Parser must supply the first size.
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<Symbol> symbols;

    void Add(char32_t letter, Sprite icon = {}) {
        symbols.push_back({letter, std::move(icon), colors.back(), sizes.back()});
    }

    // Takes the tag off the text only when it is obeyed; otherwise '<' is read as a plain letter.
    // <sprite name="coin"> splits into the name `sprite name` and the value `coin`.
    bool TakeTag(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.substr(0, LONGEST_TAG).find('>') : std::string_view::npos;
        if (end == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, end - 1);
        // Without '=', the whole tag is the name and the value is empty.
        const std::size_t equals = std::min(tag.find('='), tag.size());
        std::string value(tag.substr(std::min(equals + 1, tag.size())));
        std::erase(value, '"');
        if (!Obey(tag.substr(0, equals), value)) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Obey(std::string_view name, const std::string& value) {
        if (name == "br") {
            Add('\n');
        } else if (name == "sprite name") {
            Add(0, {value});
        } else if ((name == "sprite" || name == "sprite index") &&
                   Number(value).value_or(~0u) < numberedSprites->size()) {
            Add(0, (*numberedSprites)[*Number(value)]);
        } else if (name == "color" && ParseColor(value)) {
            colors.push_back(ParseColor(value));
        } else if (name == "size" && Number(value.substr(0, value.find('%')))) {
            // A percentage is of the text's own size, not of the enclosing tag's: at font size 48,
            // <size=50%> within <size=100> gives 24.
            sizes.push_back(float(*Number(value.substr(0, value.find('%')))) *
                            (value.ends_with('%') ? sizes.front() / 100 : 1));
        } else if (name == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else if (name == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else {
            return name == "b" || name == "/b" || name == "i" || name == "/i";
        }
        return true;
    }
};

float WidthOf(const Symbol& symbol) {
    if (symbol.icon) return symbol.size * TextLayout::ICON_SIZE;
    return symbol.letter == '\n' ? 0 : symbol.size * Font::Advance(symbol.letter);
}

/// The symbols that fit on the next line, with the blank or line break that ends it.
std::span<Symbol> NextLine(std::span<Symbol> rest, std::optional<float> wrapWidth) {
    float width = 0;
    std::size_t afterBlank = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].letter == '\n') return rest.first(i + 1);
        width += WidthOf(rest[i]);
        if (rest[i].letter == ' ') {
            // A blank may stick out past the width without breaking the line. With letters 1 wide
            // and a limit of 5, "ab cdef" breaks at 'e', back to after the blank.
            afterBlank = i + 1;
        } else if (wrapWidth && width > *wrapWidth && i > 0) {
            return rest.first(afterBlank > 0 ? afterBlank : i);
        }
    }
    return rest;
}

}  // namespace

std::vector<Symbol> TextLayout::Parse(std::string_view markup, float fontSize) {
    Parser parser{{fontSize}};
    while (!markup.empty()) {
        if (parser.TakeTag(markup)) continue;
        const char32_t letter = TakeLetter(markup);
        // Other control characters, such as tabs, are dropped.
        if (letter >= ' ' || letter == '\n') parser.Add(letter);
    }
    return std::move(parser.symbols);
}

TextLayout TextLayout::Arrange(std::vector<Symbol> symbols, float alignment, std::optional<float> wrapWidth) {
    TextLayout layout{std::move(symbols)};
    for (std::span<Symbol> rest = layout.symbols; !rest.empty();) {
        const std::span<Symbol> line = NextLine(rest, wrapWidth);
        rest = rest.subspan(line.size());
        const float size = std::ranges::max(line, {}, &Symbol::size).size;
        // Centres the capitals within the line's height, which its largest symbol sets.
        const float baseline = layout.size.y + size * (Font::LINE_HEIGHT + Font::CAP_HEIGHT) / 2;
        float width = 0;
        for (Symbol& symbol : line) symbol.position = {std::exchange(width, width + WidthOf(symbol)), -baseline};
        // The blank at which a line was broken does not count, or centred and right-aligned lines
        // would sit too far left.
        if (!rest.empty() && line.back().letter == ' ') width = line.back().position.x;
        // Lines are first aligned around x = 0, as the block's width is known only after the last
        // one. With widths 100 and 60 at alignment 0.5, the shorter starts at -30 and ends up at
        // 20.
        for (Symbol& symbol : line) symbol.position.x -= width * alignment;
        layout.size = {std::max(layout.size.x, width), layout.size.y + size * Font::LINE_HEIGHT};
    }
    for (Symbol& symbol : layout.symbols) symbol.position.x += layout.size.x * alignment;
    return layout;
}

void TextLayout::Scale(float factor) {
    size *= factor;
    for (Symbol& symbol : symbols) {
        symbol.size *= factor;
        symbol.position *= factor;
    }
}

void Text::SetNumberedSprites(std::vector<Sprite> sprites) {
    *numberedSprites = std::move(sprites);
}

std::string Text::PlainValue() const {
    std::string plain;
    for (const Symbol& symbol : TextLayout::Parse(_value, fontSize)) {
        if (!symbol.icon) AppendLetter(plain, symbol.letter);
    }
    return plain;
}

// Goes letter by letter, so bytes that do not decode come out as the replacement letter.
std::string ToUpper(std::string_view text) {
    std::string upper;
    while (!text.empty()) AppendLetter(upper, char32_t(utf8proc_toupper(utf8proc_int32_t(TakeLetter(text)))));
    return upper;
}

}  // namespace engine::ui
