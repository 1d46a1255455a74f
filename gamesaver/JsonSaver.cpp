/*
 * Carries JSON text between records and disk, scrambling it when EncryptionKey is not 0. A read
 * passes the size limit, the decoding test, unscrambling and parsing in turn, and a file that
 * fails to decode or parse is set aside with its reason. Both directions look the key up at the
 * moment of the call, so it must be in place before each one.
 */
#include "gamesaver/JsonSaver.h"

#include <codecvt>
#include <locale>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace Calvir::GameSaver {
namespace {

bool IsAscii(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c & 0x80; });
}

/// Whether the scrambler can take the text: valid UTF-8 throughout.
bool IsUnicode(std::string_view text) {
    if (IsAscii(text)) return true;
    // Given error strings, the converter does not throw on bad input, and converted() then counts
    // only the bytes before the first bad one.
    std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t> unicode("?", u"?");
    unicode.from_bytes(text.data(), text.data() + text.size());
    return unicode.converted() == text.size();
}

template <class Text>
Text Xored(Text text, char16_t mask) {
    for (auto& unit : text) unit = typename Text::value_type(unit ^ mask);
    return text;
}

std::string Scrambled(std::string text) {
    const int key = *JsonSaver::EncryptionKey;
    return key == 0 ? std::move(text) : JsonSaver::EncryptOrDecrypt(text, key);
}

}  // namespace

// With key 0x1234, 'A' (0x41) becomes 0x1275, which takes three bytes in UTF-8, and a second pass
// brings back 0x41.
std::string JsonSaver::EncryptOrDecrypt(std::string_view text, int key) {
    const auto mask = char16_t(key);
    // The usual case, in which every code unit is one byte before and after.
    if (mask < 0x80 && IsAscii(text)) return Xored(std::string(text), mask);

    // What is not Unicode comes out as a text that no JSON reader takes.
    std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t> unicode("?", u"?");
    const std::u16string units = unicode.from_bytes(text.data(), text.data() + text.size());
    return units.empty() ? std::string(text) : unicode.to_bytes(Xored(units, mask));
}

auto JsonSaver::ReadDocument(const std::filesystem::path& path) -> std::optional<Document> {
    std::optional<std::string> bytes = engine::files::ReadOrSetAside(path, MOST_BYTES);
    if (!bytes) return std::nullopt;
    // Tested before unscrambling, so that the reason given is the decoding and not a parse error
    // that follows from it.
    if (*EncryptionKey != 0 && !IsUnicode(*bytes)) {
        Reject(path, "it does not decode: it is not the text that this build writes");
        return std::nullopt;
    }
    try {
        // Braced initializers run left to right, so the bytes are parsed before they are moved
        // out.
        return Document{nlohmann::json::parse(engine::WithNumbersInRange(Scrambled(*bytes))), std::move(*bytes)};
    } catch (const nlohmann::json::exception& error) {
        Reject(path, fmt::format("it does not parse: {}", error.what()));
        return std::nullopt;
    }
}

void JsonSaver::WriteText(const std::filesystem::path& path, std::string text) {
    engine::files::Write(path, Scrambled(std::move(text)));
}

void JsonSaver::Reject(const std::filesystem::path& path, std::string_view reason) {
    engine::Log::Error("Decryption of json save failed");
    engine::files::SetAside(path, reason);
}

// The bytes are those read from disk, still scrambled, since the next write of the record replaces
// the file.
void JsonSaver::KeepOriginal(const std::filesystem::path& path, std::string_view bytes,
                             const std::vector<JsonReader::Problem>& unreadable) {
    for (const JsonReader::Problem& problem : unreadable)
        engine::Log::Warning("{}: {} {}", path.filename().native(), problem.field, problem.outcome);
    engine::files::KeepCopy(path, bytes);
}

}  // namespace Calvir::GameSaver
