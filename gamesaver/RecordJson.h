#pragma once

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "gamesaver/SavedFields.h"

/// Turns records with SAVED_FIELDS into JSON text and back.
namespace Calvir::GameSaver {

template <class T>
concept Record = requires {
    T::FIELD_NAMES;
};

template <class T>
concept List = std::ranges::range<T> && !std::is_same_v<T, std::string>;

template <std::size_t COUNT>
consteval std::array<std::string_view, COUNT> SplitNames(std::string_view list) {
    std::array<std::string_view, COUNT> names{};
    for (std::string_view& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find_first_of(", "));
        list.remove_prefix(name.size());
    }
    return names;
}

/// Calls `visit(name, field)` for each saved field, in order.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor visit) {
    record.WithFields([&](auto&... fields) {
        static constexpr auto NAMES = SplitNames<sizeof...(fields)>(T::FIELD_NAMES);
        [[maybe_unused]] auto name = NAMES.begin();
        (visit(*name++, fields), ...);
    });
}

/// Writes compact text straight from the fields, without a document between: the game saves after every coin.
class JsonWriter {
public:
    JsonWriter() { _text.reserve(USUAL_SIZE); }

    std::string TakeText() { return std::move(_text); }

    void Write(bool value) { _text += value ? "true" : "false"; }
    void Write(int value);
    void Write(float value);
    void Write(const std::string& value);

    template <List T>
    void Write(const T& list) {
        _text += '[';
        for (const auto& item : list) {
            Write(item);
            _text += ',';
        }
        Close(']');
    }

    template <Record T>
    void Write(const T& record) {
        _text += '{';
        ForEachField(record, [this](std::string_view name, const auto& field) {
            _text += '"';
            _text += name;
            _text += "\":";
            Write(field);
            _text += ',';
        });
        Close('}');
    }

private:
    static constexpr std::size_t USUAL_SIZE = 16 * 1024;

    void Close(char bracket);

    std::string _text;
};

/// Reads over a record's defaults: a missing key or a null leaves its field alone, and an unknown key is ignored.
/// A number beyond its field's range is clamped. A value of the wrong type throws.
struct JsonReader {
    using Json = nlohmann::json;

    static void Read(const Json& json, bool& value) { json.get_to(value); }
    static void Read(const Json& json, int& value);
    static void Read(const Json& json, float& value);
    static void Read(const Json& json, std::string& value) { json.get_to(value); }

    template <List T>
    static void Read(const Json& json, T& list) {
        list.clear();
        for (const Json& element : json.get_ref<const Json::array_t&>()) {
            typename T::value_type item{};
            if (!element.is_null()) Read(element, item);
            list.push_back(std::move(item));
        }
    }

    template <Record T>
    static void Read(const Json& json, T& record) {
        const auto& members = json.get_ref<const Json::object_t&>();
        ForEachField(record, [&](std::string_view name, auto& field) {
            const auto member = members.find(name);
            if (member != members.end() && !member->second.is_null()) Read(member->second, field);
        });
    }
};

template <Record T>
std::string ToJson(const T& record) {
    JsonWriter writer;
    writer.Write(record);
    return writer.TakeText();
}

/// Throws a nlohmann::json::exception for a text that is not such a record.
template <Record T>
T FromJson(std::string_view text) {
    T record;
    JsonReader::Read(nlohmann::json::parse(text), record);
    return record;
}

}  // namespace Calvir::GameSaver
