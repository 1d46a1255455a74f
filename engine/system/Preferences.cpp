#include "engine/system/Preferences.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct Store {
    std::filesystem::path path = Application->dataFolder / Preferences::FILE_NAME;
    Json values = Json::object();
    bool hasChanged = false;

    Store() {
        const auto text = files::ReadOrSetAside(path);
        if (!text) return;
        try {
            Json stored = Json::parse(*text);
            if (!stored.is_object()) {
                files::SetAside(path, "it holds no object");
                return;
            }
            for (auto& [key, value] : stored.items()) {
                if (value.is_primitive()) values[key] = std::move(value);
            }
        } catch (const Json::exception& error) {
            files::SetAside(path, fmt::format("it does not parse: {}", error.what()));
        }
    }

    const Json& At(const std::string& key) const {
        static const Json absent;
        const auto found = values.find(key);
        return found == values.end() ? absent : *found;
    }

    void Set(const std::string& key, Json value) {
        Json& stored = values[key];
        if (stored == value && stored.is_number_float() == value.is_number_float()) return;
        stored = std::move(value);
        hasChanged = true;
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

/// Writes the file's text the way the library writes JSON, but several times faster: the analytics clients keep
/// queues of a megabyte here, and each of their records writes the whole file. Its buffer is kept from one write to
/// the next, and is touched only as far as a text reaches.
class TextWriter {
public:
    std::string_view Write(const Json& values) {
        constexpr std::size_t LONGEST_NUMBER = 64;
        std::size_t longest = 2;
        for (const auto& [key, value] : values.items()) {
            const std::size_t text = value.is_string() ? value.get_ref<const std::string&>().size() : 0;
            longest += (key.size() + text) * CODED + 4 + 16 + LONGEST_NUMBER;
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
            to = value.is_string() ? Quoted(to, value.get_ref<const std::string&>())
                                   : Copied(to, value.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
        *to++ = '}';
        return {_buffer.get(), std::size_t(to - _buffer.get())};
    }

private:
    /// Has room for 6 bytes for every byte of the text, and 16 more.
    static char* Quoted(char* to, std::string_view text) {
        char* const start = to;
        unsigned bytesOred = 0;
        *to++ = '"';
        std::size_t at = 0;
#if defined(__SSE2__)
        // Sixteen bytes at a time, since a branch at each quote costs more than the copying.
        alignas(16) std::array<char, 2 * sizeof(__m128i)> block{};
        __m128i bytesOredTogether = _mm_setzero_si128();
        for (; at + sizeof(__m128i) <= text.size(); at += sizeof(__m128i)) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
            bytesOredTogether = _mm_or_si128(bytesOredTogether, bytes);
            const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(0x1F)), _mm_set1_epi8(0x1F));
            const __m128i marks =
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
            auto special = unsigned(_mm_movemask_epi8(_mm_or_si128(control, marks)));
            // The runs between escapes are copied sixteen bytes at a time too, from a copy of the block with room
            // behind it, and the bytes past a run are written over.
            _mm_store_si128(reinterpret_cast<__m128i*>(block.data()), bytes);
            std::size_t done = 0;
            for (; special != 0; special &= special - 1) {
                const auto next = std::size_t(std::countr_zero(special));
                std::memcpy(to, block.data() + done, sizeof(__m128i));
                to = Escaped(to + (next - done), static_cast<unsigned char>(block[next]));
                done = next + 1;
            }
            std::memcpy(to, block.data() + done, sizeof(__m128i));
            to += sizeof(__m128i) - done;
        }
        bytesOred |= unsigned(_mm_movemask_epi8(bytesOredTogether)) != 0 ? 0x80 : 0;
#endif
        for (; at < text.size(); ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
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

    static char* Escaped(char* to, unsigned char byte) {
        constexpr std::string_view HEX = "0123456789abcdef";
        if (ESCAPES.length[byte] != CODED) {
            to[0] = ESCAPES.first[byte];
            to[1] = ESCAPES.second[byte];
            return to + 2;
        }
        for (const char letter : {'\\', 'u', '0', '0', HEX[byte >> 4], HEX[byte & 0xF]}) *to++ = letter;
        return to;
    }

    static char* Copied(char* to, std::string_view text) {
        return std::ranges::copy(text, to).out;
    }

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
    return store->values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    store->hasChanged |= store->values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    store->values.clear();
    store->hasChanged = true;
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json& value = store->At(key);
    return value.is_number_integer() ? Saturated<int>(value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json& value = store->At(key);
    return value.is_number_float() ? Saturated<float>(value) : fallback;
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

void Preferences::SetString(const std::string& key, std::string value) {
    store->Set(key, std::move(value));
}

void Preferences::Flush() {
    if (!store->hasChanged) return;
    store->hasChanged = !files::Write(store->path, writer->Write(store->values));
}

}  // namespace engine
