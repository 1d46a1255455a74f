#include "gamesaver/RecordJson.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace Calvir::GameSaver {
namespace {

bool StartsNumber(char c) {
    return c == '-' || (c >= '0' && c <= '9');
}

bool InNumber(char c) {
    return StartsNumber(c) || c == '+' || c == '.' || c == 'e' || c == 'E';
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

template <class Number>
Number JsonReader::Clamped(const Json& json) {
    using Limits = std::numeric_limits<Number>;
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

void JsonReader::Report(std::string outcome) {
    if (!_unreadable) throw Json::type_error::create(302, fmt::format("{} {}", _path, outcome), nullptr);
    _unreadable->push_back({_path, std::move(outcome)});
}

std::string WithNumbersInRange(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool isInString = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (isInString || !StartsNumber(c)) {
            if (c == '"') isInString = !isInString;
            // An escape takes the next character with it, quote or not.
            const std::size_t length = isInString && c == '\\' && at + 1 < text.size() ? 2 : 1;
            result.append(text.substr(at, length));
            at += length;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && InNumber(text[end])) ++end;
        const std::string number(text.substr(at, end - at));
        const double value = std::strtod(number.c_str(), nullptr);
        result +=
            std::isinf(value) ? fmt::format("{}", std::copysign(std::numeric_limits<double>::max(), value)) : number;
        at = end;
    }
    return result;
}

}  // namespace Calvir::GameSaver
