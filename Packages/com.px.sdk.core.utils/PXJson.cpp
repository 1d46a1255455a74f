/*
 * Converts between JSON text and trees of PXJson::Value. Parser works on UTF-16: NextToken names
 * what comes next, ParseValue picks the method for it, and objects and arrays call ParseValue
 * again for what they hold. Most malformed text gives null, but a bad u-escape throws, which
 * DeserializeObject turns into an empty result. Writer goes the other way, visiting whichever type
 * a value holds and appending to one string.
 */
#include "Packages/com.px.sdk.core.utils/PXJson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Packages/com.px.sdk.core.utils/PXText.h"
#include "engine/base/Unicode.h"

namespace px {
namespace {

/// The characters that have a short escape, and the letter of each.
constexpr std::u16string_view ESCAPED = u"\"\\\b\f\n\r\t";
// Paired with ESCAPED by position, so the two must change together: the newline and its letter n
// are both at index 4. Writer looks up one way and ParseEscape the other.
constexpr std::u16string_view ESCAPE_LETTERS = u"\"\\bfnrt";

// Whole numbers are tried first, which keeps all 64 bits of precision. A point or a negative
// exponent makes a double, while 1e3 becomes the integer 1000. A word that does not parse gives 0.
PXJson::Value NumberOf(const std::string& word) {
    if (const auto whole = text::Parse<std::int64_t>(word)) return {*whole};
    const double number = text::Parse<double>(word).value_or(0);
    const bool hasFraction = word.find('.') != word.npos || text::Lower(word).find("e-") != word.npos;
    if (hasFraction) return {number};
    // Casting a double beyond the 64-bit range is undefined, so 1e19 gives 0 instead.
    return {std::abs(number) < 0x1p63 ? std::int64_t(number) : 0};
}

// A visitor with an overload for each kind of value. A number that is not finite is written as
// null, since JSON has no form for it.
class Writer {
public:
    std::string json;

    void operator()(const PXJson::Value& value) { std::visit(*this, value.held); }
    void operator()(const clients::Property& value) { std::visit(*this, value); }
    void operator()(std::monostate) { json += "null"; }

    /// Booleans too.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void operator()(Number number) { json += std::isfinite(double(number)) ? fmt::format("{}", number) : "null"; }

    void operator()(const std::string& text) {
        json += '"';
        for (const char16_t unit : engine::ToUtf16(text)) {
            if (const std::size_t index = ESCAPED.find(unit); index != ESCAPED.npos) {
                json += {'\\', char(ESCAPE_LETTERS[index])};
            } else if (unit >= ' ' && unit <= '~') {
                json += char(unit);
            } else {
                json += fmt::format("\\u{:04x}", int(unit));
            }
        }
        json += '"';
    }

    void operator()(const PXJson::List& list) { Enclose('[', list, ']'); }

    template <class Held>
    void operator()(const engine::OrderedMap<std::string, Held>& map) {
        Enclose('{', map, '}');
    }

    template <class Held>
    void operator()(const std::pair<std::string, Held>& member) {
        (*this)(member.first);
        json += ':';
        (*this)(member.second);
    }

private:
    template <class Items>
    void Enclose(char open, const Items& items, char close) {
        json += open;
        // The separator is empty before the first item and a comma from then on, so an empty
        // container is just its brackets.
        for (const char* separator = ""; const auto& item : items) {
            json += std::exchange(separator, ",");
            (*this)(item);
        }
        json += close;
    }
};

template <class Written>
std::string Write(const Written& value) {
    Writer writer;
    writer(value);
    // A member is not moved by a plain return, so the move spares a copy of the text.
    return std::move(writer.json);
}

}  // namespace

// Serves one text: _rest shrinks as tokens are taken and is never set back.
class PXJson::Parser {
public:
    explicit Parser(std::string_view text) : _text(engine::ToUtf16(text)), _rest(_text) {}

    Value Parse() {
        Value value = ParseValue(NextToken(), 0);
        return _hasGivenUp ? Value() : std::move(value);
    }

private:
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_
    };

    static constexpr std::u16string_view WORD_BREAK = u"{}[],:\"";
    static constexpr std::u16string_view BLANKS = u" \t\n\v\f\r";
    static constexpr int DEEPEST_NESTING = 128;

    /// Consumes a comma, a closing bracket or a word; any other token is left for whoever reads it.
    TOKEN NextToken() {
        // When only blanks are left the search gives npos, and Take then clears the rest.
        Take(_rest.find_first_not_of(BLANKS));
        if (_rest.empty()) return TOKEN::NONE;
        switch (_rest.front()) {
            case '{': return TOKEN::CURLY_OPEN;
            case '[': return TOKEN::SQUARED_OPEN;
            case ':': return TOKEN::COLON;
            case '"': return TOKEN::STRING;
            case '-': return TOKEN::NUMBER;
            case '}': return Consume(TOKEN::CURLY_CLOSE);
            case ']': return Consume(TOKEN::SQUARED_CLOSE);
            case ',': return Consume(TOKEN::COMMA);
            default: break;
        }
        if (_rest.front() >= '0' && _rest.front() <= '9') return TOKEN::NUMBER;
        // The word is consumed even when it is unknown; it then counts as NONE, which ends the
        // container around it with null.
        const std::string word = TakeWord();
        if (word == "true") return TOKEN::TRUE;
        if (word == "false") return TOKEN::FALSE;
        return word == "null" ? TOKEN::NULL_ : TOKEN::NONE;
    }

    Value ParseValue(TOKEN token, int depth) {
        // The depth is the number of containers open around the value: one inside 128 of them is
        // read, one inside 129 ends the parse. This bounds the recursion.
        if (depth > DEEPEST_NESTING) return GiveUp();
        switch (token) {
            case TOKEN::CURLY_OPEN: return ParseObject(depth + 1);
            case TOKEN::SQUARED_OPEN: return ParseArray(depth + 1);
            case TOKEN::STRING: return {ParseString()};
            case TOKEN::NUMBER: return NumberOf(TakeWord());
            case TOKEN::TRUE: return {true};
            case TOKEN::FALSE: return {false};
            // Besides null itself, a comma or bracket in place of a value comes here: {"a":,}
            // reads as {"a":null}.
            default: return {};
        }
    }

    Value ParseObject(int depth) {
        Take(1);
        Map object;
        for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
            // Commas are skipped wherever they stand between members, so doubled, trailing and
            // absent ones make no difference.
            if (token == TOKEN::COMMA) continue;
            if (token == TOKEN::NONE) return {};
            std::string key = ParseString();
            if (NextToken() != TOKEN::COLON) return {};
            // NextToken leaves the colon in place, so it is taken here before the value is read.
            Take(1);
            object.Set(std::move(key), ParseValue(NextToken(), depth));
        }
        return {std::move(object)};
    }

    Value ParseArray(int depth) {
        Take(1);
        List list;
        for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
            if (token == TOKEN::NONE) return {};
            // NextToken does not consume a colon and ParseValue would not either, so without this
            // the loop would add nulls for ever.
            if (token == TOKEN::COLON) return GiveUp();
            if (token != TOKEN::COMMA) list.push_back(ParseValue(token, depth));
        }
        return {std::move(list)};
    }

    std::string ParseString() {
        Take(1);
        // Kept as UTF-16 until the end, so that the two halves of an escaped surrogate pair meet
        // before the conversion to UTF-8.
        std::u16string units;
        // An empty view means the text has run out, which ends the string as a quote would.
        for (auto next = Take(1); !next.empty() && next != u"\""; next = Take(1)) {
            if (next != u"\\") {
                units += next;
            } else if (const auto unit = ParseEscape()) {
                units += *unit;
            }
        }
        return engine::ToUtf8(units);
    }

    /// An unknown escape stands for nothing.
    std::optional<char16_t> ParseEscape() {
        const std::u16string_view letter = Take(1);
        if (letter == u"u") return ParseCodeUnit();
        if (letter == u"/") return u'/';
        // At the end of the text the letter is empty. For that find would give 0, which is the
        // quote, but find_first_of gives npos.
        const std::size_t index = ESCAPE_LETTERS.find_first_of(letter);
        if (index == ESCAPE_LETTERS.npos) return std::nullopt;
        return ESCAPED[index];
    }

    char16_t ParseCodeUnit() {
        constexpr std::size_t DIGITS = 4;
        const std::string digits = engine::ToUtf8(Take(DIGITS));
        // Checked beforehand, because std::stoi alone would accept "-123" and would stop quietly
        // after the digits of "12zz".
        if (digits.size() != DIGITS || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
            throw std::invalid_argument("A u-escape needs four hexadecimal digits");
        }
        return char16_t(std::stoi(digits, nullptr, 16));
    }

    /// Drops the rest of the text, which ends every container that is still open.
    Value GiveUp() {
        _hasGivenUp = true;
        _rest = {};
        return {};
    }

    // Gives fewer units when fewer are left, since substr clamps the count, and so never runs past
    // the end.
    std::u16string_view Take(std::size_t count) {
        const std::u16string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string TakeWord() {
        const auto end = std::ranges::find_if(_rest, [](char16_t unit) {
            return WORD_BREAK.find(unit) != WORD_BREAK.npos || BLANKS.find(unit) != BLANKS.npos;
        });
        return engine::ToUtf8(Take(std::size_t(end - _rest.begin())));
    }

    TOKEN Consume(TOKEN token) {
        Take(1);
        return token;
    }

    // Must be declared before _rest, which is initialised as a view of it.
    std::u16string _text;
    std::u16string_view _rest;
    bool _hasGivenUp = false;
};

std::string PXJson::Value::ToText() const {
    if (const auto* string = As<std::string>()) return *string;
    if (const auto* flag = As<bool>()) return clients::ToText(*flag);
    return IsNull() ? "" : Serialize(*this);
}

PXJson::Value PXJson::Deserialize(std::string_view text) {
    return Parser(text).Parse();
}

std::optional<PXJson::Map> PXJson::DeserializeObject(std::string_view text) try {
    Value value = Deserialize(text);
    if (!value.As<Map>()) return std::nullopt;
    // The local value is about to go, so its map is moved out and not copied.
    return std::get<Map>(std::move(value.held));
} catch (const std::invalid_argument&) {
    return std::nullopt;
}

std::string PXJson::Serialize(const Value& value) {
    return Write(value);
}

// The same Writer serves here, as it has an overload for clients::Property beside the one for
// Value.
std::string PXJson::Serialize(const clients::Properties& properties) {
    return Write(properties);
}

}  // namespace px
