#include "gamesaver/JsonSaver.h"

#include <codecvt>
#include <locale>

#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace Calvir::GameSaver {
namespace {

bool IsAscii(std::string_view text) {
    return std::ranges::none_of(text, [](char c) { return c & 0x80; });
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

std::string JsonSaver::EncryptOrDecrypt(std::string_view text, int key) {
    const auto mask = char16_t(key);
    // The usual case, in which every code unit is one byte before and after.
    if (mask < 0x80 && IsAscii(text)) return Xored(std::string(text), mask);

    // What is not Unicode comes out as a text that no JSON reader takes.
    std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t> unicode("?", u"?");
    const std::u16string units = unicode.from_bytes(text.data(), text.data() + text.size());
    return units.empty() ? std::string(text) : unicode.to_bytes(Xored(units, mask));
}

std::string JsonSaver::ReadText(const std::filesystem::path& path) {
    return Scrambled(engine::files::Read(path).value_or(""));
}

void JsonSaver::WriteText(const std::filesystem::path& path, std::string text) {
    engine::files::Write(path, Scrambled(std::move(text)));
}

void JsonSaver::Reject(const std::filesystem::path& path) {
    engine::Log::Error("Decryption of json save failed");
    engine::files::SetAside(path);
}

}  // namespace Calvir::GameSaver
