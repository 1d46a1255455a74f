#include "engine/system/Preferences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
/// Of each key last set in pieces, its pieces and their escaped texts, in order.
using EscapedPieces =
    std::unordered_map<std::string, std::vector<std::pair<Preferences::Piece, std::shared_ptr<const std::string>>>>;

/// Takes the members of the file's object that a preference can be, and tells what else it held. Nested values
/// are passed over as they are read, so that however deep they go, they cost no memory. Where the text breaks off
/// or stops making sense, what was read before stays.
class StoredValues final : public Json::json_sax_t {
public:
    static constexpr std::size_t NAMED = 10;

    Json values = Json::object();
    /// The members past the first MOST_KEYS.
    Json spare = Json::object();
    /// Why nothing of the text could be read, or, when some values were, the rest.
    std::optional<std::string> unreadable;
    /// What of the text is lost where it stopped being read.
    std::string lost;
    /// The first few keys that were not kept as they stand, with what each held, to be named in the log.
    std::vector<std::pair<std::string, std::string>> named;
    std::size_t droppedCount = 0;

    bool IsWhole() const { return !unreadable && droppedCount == 0 && spare.empty(); }

    bool null() override { return Keep(nullptr); }
    bool boolean(bool value) override { return Keep(value); }
    bool number_integer(std::int64_t value) override { return Keep(value); }
    bool number_unsigned(std::uint64_t value) override { return Keep(value); }
    bool number_float(double value, const std::string&) override {
        // What no double holds has been made the largest that one does, and fits no preference.
        if (std::abs(value) == std::numeric_limits<double>::max()) return Drop("a number beyond any range");
        return Keep(value);
    }
    bool string(std::string& value) override { return Keep(std::move(value)); }
    bool binary(Json::binary_t&) override { return Drop("binary data"); }
    bool start_object(std::size_t) override { return Enter(_depth == 0 || Drop("an object")); }
    bool start_array(std::size_t) override { return Enter(Drop("an array")); }
    bool key(std::string& name) override {
        if (_depth == 1) {
            _key = std::move(name);
            _hasKey = _isInValue = true;
        }
        return true;
    }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        unreadable = fmt::format("it does not parse: {}", files::Readable(error.what()));
        if (_isInValue)
            lost = fmt::format("{} and any keys after it are dropped", files::Readable(_key));
        else if (_depth > 0 && _hasKey)
            lost = fmt::format("any keys after {} are dropped", files::Readable(_key));
        else
            lost = "what follows the object is dropped";
        return false;
    }

private:
    /// Only a member of the object at the top is a preference.
    bool IsMember() {
        if (_depth == 0 && !unreadable) unreadable = "it holds no object";
        return _depth == 1;
    }
    bool Keep(Json value) {
        if (!IsMember()) return _depth > 0;
        _isInValue = false;
        Json& into = values.size() < Preferences::MOST_KEYS || values.contains(_key) ? values : spare;
        into[_key] = std::move(value);
        return true;
    }
    bool Drop(std::string_view what) {
        if (!IsMember()) return _depth > 0;
        _isInValue = false;
        if (++droppedCount <= NAMED) named.emplace_back(_key, what);
        return true;
    }
    bool Enter(bool goesOn) {
        // A member's value goes on until its object or array ends.
        if (++_depth == 2) _isInValue = true;
        return goesOn;
    }
    bool Leave() {
        if (--_depth == 1) _isInValue = false;
        return true;
    }

    int _depth = 0;
    std::string _key;
    bool _hasKey = false;
    bool _isInValue = false;
};

/// Logs what was not read, a few keys by name, and keeps the file as it was.
void KeepOriginal(const std::filesystem::path& path, std::string_view bytes, const StoredValues& stored) {
    for (const auto& [key, held] : stored.named)
        Log::Warning("{}: {} holds {} and is dropped", Preferences::FILE_NAME, files::Readable(key), held);
    if (stored.droppedCount > stored.named.size())
        Log::Warning("{}: {} more keys are dropped", Preferences::FILE_NAME, stored.droppedCount - stored.named.size());
    if (!stored.spare.empty())
        Log::Warning("{}: {} keys past the first {} are written again only once read by name, or as others go",
                     Preferences::FILE_NAME, stored.spare.size(), Preferences::MOST_KEYS);
    if (stored.unreadable) Log::Warning("{}: {}, since {}", Preferences::FILE_NAME, stored.lost, *stored.unreadable);
    files::KeepCopy(path, bytes);
}

/// The preferences of this run. Of a file with more than MOST_KEYS keys, those past the bound are spare: each is
/// moved among the values once it is read by name, and the rest fill what room the values leave as they are
/// written, so that no number of keys that nothing reads can push out one that is read.
struct Store {
    std::filesystem::path path = Application->dataFolder / Preferences::FILE_NAME;
    Json values = Json::object();
    Json spare = Json::object();
    EscapedPieces pieces;
    bool hasChanged = false;

    Store() {
        const auto text = files::ReadOrSetAside(path, Preferences::MOST_BYTES);
        if (!text) return;
        StoredValues stored;
        Json::sax_parse(WithNumbersInRange(*text), &stored);
        if (stored.unreadable && stored.values.empty()) {
            files::SetAside(path, *stored.unreadable);
            return;
        }
        // Once kept as it was, the file is written again as it was read, or the next start would keep it again.
        if (!stored.IsWhole()) {
            KeepOriginal(path, *text, stored);
            hasChanged = true;
        }
        values = std::move(stored.values);
        spare = std::move(stored.spare);
    }

    /// A spare key that is read by name is among the values from then on.
    Json* Find(const std::string& key) {
        if (const auto found = values.find(key); found != values.end()) return &*found;
        auto& spares = spare.get_ref<Json::object_t&>();
        const auto spared = spares.find(key);
        if (spared == spares.end()) return nullptr;
        return &values.get_ref<Json::object_t&>().insert(spares.extract(spared)).position->second;
    }

    const Json& At(const std::string& key) {
        static const Json absent;
        const Json* found = Find(key);
        return found ? *found : absent;
    }

    void Set(const std::string& key, Json value) {
        pieces.erase(key);
        Find(key);
        Json& stored = values[key];
        if (stored == value && stored.is_number_float() == value.is_number_float()) return;
        stored = std::move(value);
        hasChanged = true;
    }

    /// Spare keys take the room that others have left, in order, before a write.
    void FillRoom() {
        auto& spares = spare.get_ref<Json::object_t&>();
        auto& kept = values.get_ref<Json::object_t&>();
        while (kept.size() < Preferences::MOST_KEYS && !spares.empty()) kept.insert(spares.extract(spares.begin()));
    }
};

RunLocal<Store> store;

/// The length of the UTF-8 letter at the start, or 0 if none begins there.
std::size_t LetterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) -> unsigned {
        return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
    };
    const auto follows = [&](std::size_t at, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(at) >= low && byte(at) <= high;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 1 + 1 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const bool second = lead == 0xE0 ? follows(1, 0xA0) : lead == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool second = lead == 0xF0 ? follows(1, 0x90) : lead == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

/// What a byte becomes inside a JSON text, as tables, since a branch at each quote costs more than the copying: its
/// length, and its first two letters. A length of 6 is a backslash, a "u" and its code.
struct Escapes {
    std::array<std::uint8_t, 256> length{};
    std::array<char, 256> first{}, second{};
};
constexpr std::size_t CODED = 6;
constexpr Escapes ESCAPES = [] {
    Escapes escapes;
    for (int c = 0; c < 256; ++c) {
        escapes.length[c] = c < 0x20 ? CODED : 1;
        escapes.first[c] = char(c);
    }
    for (const auto& [c, letter] :
         {std::pair{'"', '"'}, {'\\', '\\'}, {'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'}, {'\r', 'r'}}) {
        const auto byte = static_cast<unsigned char>(c);
        escapes.length[byte] = 2;
        escapes.first[byte] = '\\';
        escapes.second[byte] = letter;
    }
    return escapes;
}();

bool IsUtf8(std::string_view text) {
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
    for (std::size_t at = 0; at < text.size();) {
        std::uint64_t word = HIGH_BITS;
        if (at + sizeof word <= text.size()) std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & HIGH_BITS) == 0) {
            at += sizeof word;
        } else if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
        } else if (const std::size_t length = LetterLength(text.substr(at))) {
            at += length;
        } else {
            return false;
        }
    }
    return true;
}

char* Copied(char* to, std::string_view text) {
    // A copy of a string view's letters is not always made into one memcpy.
    if (!text.empty()) std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

char* Escaped(char* to, unsigned char byte) {
    constexpr std::string_view HEX = "0123456789abcdef";
    if (ESCAPES.length[byte] != CODED) {
        to[0] = ESCAPES.first[byte];
        to[1] = ESCAPES.second[byte];
        return to + 2;
    }
    for (const char letter : {'\\', 'u', '0', '0', HEX[byte >> 4], HEX[byte & 0xF]}) *to++ = letter;
    return to;
}

/// The text as the library writes it inside JSON, quotes included, where there is room for 6 bytes for every byte
/// of the text, and 2 more.
char* Quoted(char* to, std::string_view text) {
    char* const start = to;
    unsigned bytesOred = 0;
    *to++ = '"';
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        bytesOred |= byte;
        if (ESCAPES.length[byte] == CODED) [[unlikely]] {
            to = Escaped(to, byte);
            continue;
        }
        to[0] = ESCAPES.first[byte];
        to[1] = ESCAPES.second[byte];
        to += ESCAPES.length[byte];
    }
    *to++ = '"';
    // Rare enough to leave to the library, which replaces what is not UTF-8, in no more room.
    if (bytesOred >= 0x80 && !IsUtf8(text))
        return Copied(start, Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace));
    return to;
}

/// The inside of a quoted text.
std::shared_ptr<const std::string> EscapedPiece(std::string_view text) {
    std::string escaped(text.size() * CODED + 2, '\0');
    escaped.resize(std::size_t(Quoted(escaped.data(), text) - escaped.data()) - 1);
    escaped.erase(0, 1);
    return std::make_shared<const std::string>(std::move(escaped));
}

/// Writes the file's text the way the library writes JSON, but faster: the analytics clients keep
/// queues of a megabyte here, and each of their records writes the whole file. A text set in pieces is written
/// from the pieces' escaped texts. The buffer is kept from one write to the next, and is touched only as far as a
/// text reaches.
class TextWriter {
public:
    std::string_view Write(const Json& values, const EscapedPieces& pieces) {
        constexpr std::size_t LONGEST_NUMBER = 64;
        std::size_t longest = 2;
        for (const auto& [key, value] : values.items()) {
            const std::size_t text = value.is_string() ? value.get_ref<const std::string&>().size() : 0;
            longest += (key.size() + text) * CODED + 4 + LONGEST_NUMBER;
        }
        if (longest > _capacity) {
            _buffer.reset(new char[longest]);
            _capacity = longest;
        }
        char* to = _buffer.get();
        *to++ = '{';
        for (const auto& [key, value] : values.items()) {
            if (to - _buffer.get() > 1) *to++ = ',';
            to = Quoted(to, key);
            *to++ = ':';
            if (const auto inPieces = pieces.find(key); inPieces != pieces.end()) {
                *to++ = '"';
                for (const auto& [piece, escaped] : inPieces->second) to = Copied(to, *escaped);
                *to++ = '"';
            } else {
                to = value.is_string() ? Quoted(to, value.get_ref<const std::string&>())
                                       : Copied(to, value.dump(-1, ' ', false, Json::error_handler_t::replace));
            }
        }
        *to++ = '}';
        return {_buffer.get(), std::size_t(to - _buffer.get())};
    }

private:
    std::unique_ptr<char[]> _buffer;
    std::size_t _capacity = 0;
};

RunLocal<TextWriter> writer;

template <class Number>
Number Saturated(const Json& value) {
    using Limits = std::numeric_limits<Number>;
    return Number(std::clamp<double>(value.get<double>(), Limits::lowest(), Limits::max()));
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return store->Find(key) != nullptr;
}

void Preferences::DeleteKey(const std::string& key) {
    store->pieces.erase(key);
    store->hasChanged |= store->values.erase(key) + store->spare.erase(key) > 0;
}

void Preferences::DeleteAll() {
    store->values.clear();
    store->spare.clear();
    store->pieces.clear();
    store->hasChanged = true;
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    for (const Json* held : {&store->values, &store->spare}) {
        const auto& members = held->get_ref<const Json::object_t&>();
        const auto firstOfThese = std::ptrdiff_t(keys.size());
        for (auto member = members.lower_bound(prefix); member != members.end() && member->first.starts_with(prefix);
             ++member)
            keys.push_back(member->first);
        std::inplace_merge(keys.begin(), keys.begin() + firstOfThese, keys.end());
    }
    return keys;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json& value = store->At(key);
    return value.is_number_integer() ? Saturated<int>(value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json& value = store->At(key);
    return value.is_number_float() ? Saturated<float>(value) : fallback;
}

double Preferences::GetDouble(const std::string& key, double fallback) {
    const Json& value = store->At(key);
    return value.is_number_float() ? value.get<double>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json& value = store->At(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    store->Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    store->Set(key, value);
}

void Preferences::SetDouble(const std::string& key, double value) {
    store->Set(key, value);
}

void Preferences::SetString(const std::string& key, std::string value) {
    store->Set(key, std::move(value));
}

void Preferences::SetString(const std::string& key, std::span<const Piece> pieces) {
    std::string joined;
    joined.reserve(std::accumulate(pieces.begin(), pieces.end(), std::size_t(0),
                                   [](std::size_t sum, const Piece& piece) { return sum + piece->size(); }));
    for (const Piece& piece : pieces) joined += *piece;
    const auto kept = std::move(store->pieces[key]);
    store->Set(key, std::move(joined));

    // The pieces kept come in the same order, some gone and some new, so each is looked for after the last found.
    auto& escapedPieces = store->pieces[key];
    escapedPieces.reserve(pieces.size());
    auto next = kept.begin();
    for (const Piece& piece : pieces) {
        const auto found = std::find_if(next, kept.end(), [&](const auto& each) { return each.first == piece; });
        if (found != kept.end()) {
            next = found + 1;
            escapedPieces.emplace_back(piece, found->second);
        } else if (IsUtf8(*piece)) {
            escapedPieces.emplace_back(piece, EscapedPiece(*piece));
        } else {
            // A letter cut between two pieces is left to the escaping of the whole text.
            store->pieces.erase(key);
            return;
        }
    }
}

void Preferences::Flush() {
    // A run that has not asked for any preference leaves the file unread.
    if (!store.IsMade() || !store->hasChanged) return;
    store->FillRoom();
    store->hasChanged = !files::Write(store->path, writer->Write(store->values, store->pieces));
}

}  // namespace engine
