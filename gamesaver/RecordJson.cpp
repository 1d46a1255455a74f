#include "gamesaver/RecordJson.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Calvir::GameSaver {
namespace {

template <class Number>
Number ClampedNumber(const nlohmann::json& json) {
    using Limits = std::numeric_limits<Number>;
    return Number(std::clamp<double>(json.get<double>(), Limits::lowest(), Limits::max()));
}

}  // namespace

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
        _text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    _text += '"';
    _text += value;
    _text += '"';
}

void JsonWriter::Close(char bracket) {
    if (_text.back() == ',') _text.pop_back();
    _text += bracket;
}

void JsonReader::Read(const Json& json, int& value) {
    value = ClampedNumber<int>(json);
}

void JsonReader::Read(const Json& json, float& value) {
    value = ClampedNumber<float>(json);
}

}  // namespace Calvir::GameSaver
