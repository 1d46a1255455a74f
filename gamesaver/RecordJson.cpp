/*
 * Writes and reads the single values that the record and list templates are built from. The
 * writer's templates put a comma after each item and leave Close to trim the last one. The reader
 * passes every value it alters or refuses to Report, which adds it to the caller's list, or throws
 * when there is none.
 */
#include "gamesaver/RecordJson.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Calvir::GameSaver {

void JsonWriter::Write(int value) {
    const fmt::format_int digits(value);
    _text.append(digits.data(), digits.size());
}

void JsonWriter::Write(float value) {
    // JSON has no word for the others, and one of them would cost the whole save.
    fmt::format_to(std::back_inserter(_text), "{}", std::isfinite(value) ? value : 0);
}

void JsonWriter::Write(const std::string& value) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (!std::ranges::all_of(value, isPlain)) {
        // The library does the escaping, and its replace handler turns invalid UTF-8 into U+FFFD
        // where the default would throw.
        _text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    _text += '"';
    _text += value;
    _text += '"';
}

void JsonWriter::Close(char bracket) {
    // "[1,2," loses its last comma, while an empty list still ends in its opening bracket and is
    // left alone.
    if (_text.back() == ',') _text.pop_back();
    _text += bracket;
}

template <class Number>
Number JsonReader::Clamped(const Json& json) {
    using Limits = std::numeric_limits<Number>;
    // A double holds every int exactly. For an int field 3000000000 becomes 2147483647 and is
    // reported, while 2.7 is in range and becomes 2 unreported.
    const double number = json.get<double>();
    const double clamped = std::clamp<double>(number, Limits::lowest(), Limits::max());
    if (clamped != number) Report(fmt::format("holds {} and is clamped to {}", json.dump(), Number(clamped)));
    return Number(clamped);
}

void JsonReader::Read(const Json& json, int& value) {
    value = Clamped<int>(json);
}

void JsonReader::Read(const Json& json, float& value) {
    value = Clamped<float>(json);
}

void JsonReader::Read(const Json& json, std::string& value) {
    const auto& text = json.get_ref<const std::string&>();
    if (text.size() <= MOST_TEXT_BYTES) {
        value = text;
    } else {
        Report(fmt::format("is a text of {} bytes, more than {}, and is left at its default", text.size(),
                           MOST_TEXT_BYTES));
    }
}

void JsonReader::Report(std::string outcome) {
    if (!_unreadable) throw Json::type_error::create(302, fmt::format("{} {}", _path, outcome), nullptr);
    _unreadable->push_back({_path, std::move(outcome)});
}

}  // namespace Calvir::GameSaver
