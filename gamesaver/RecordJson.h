#pragma once

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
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
/// A number beyond its field's range is clamped. A value of the wrong type, or a text longer than any a record
/// holds, leaves its field alone too, and is named in `Unreadable`; without that list it throws, as a text that is
/// not such a record does.
class JsonReader {
public:
    using Json = nlohmann::json;
    /// No name or id comes near it. A longer text is damage, which would otherwise be written again at every save.
    static constexpr std::size_t MOST_TEXT_BYTES = 1024;

    /// Each field that was not read as it stands in the text, by its path, with what became of it.
    struct Problem {
        std::string field;
        std::string outcome;
    };

    explicit JsonReader(std::vector<Problem>* unreadable = nullptr) : _unreadable(unreadable) {}

    template <Record T>
    void ReadRecord(const Json& json, T& record) {
        if (!json.is_object()) throw Json::type_error::create(302, "the text holds no record", &json);
        ReadMembers(json, record);
    }

private:
    static bool Fits(const Json& json, const bool&) { return json.is_boolean(); }
    static bool Fits(const Json& json, const int&) { return json.is_number(); }
    static bool Fits(const Json& json, const float&) { return json.is_number(); }
    static bool Fits(const Json& json, const std::string&) { return json.is_string(); }
    template <List T>
    static bool Fits(const Json& json, const T&) {
        return json.is_array();
    }
    template <Record T>
    static bool Fits(const Json& json, const T&) {
        return json.is_object();
    }

    /// The value of a field, which stands at `_path`.
    template <class T>
    void ReadValue(const Json& json, T& value) {
        if (Fits(json, value)) return Read(json, value);
        Report(fmt::format("holds {} and is left at its default", json.type_name()));
    }

    void Read(const Json& json, bool& value) { value = json.get<bool>(); }
    void Read(const Json& json, int& value);
    void Read(const Json& json, float& value);
    void Read(const Json& json, std::string& value);

    template <List T>
    void Read(const Json& json, T& list) {
        list.clear();
        const std::size_t length = _path.size();
        for (const Json& element : json.get_ref<const Json::array_t&>()) {
            typename T::value_type item{};
            _path += fmt::format("[{}]", list.size());
            if (!element.is_null()) ReadValue(element, item);
            _path.resize(length);
            list.push_back(std::move(item));
        }
    }

    template <Record T>
    void Read(const Json& json, T& record) {
        ReadMembers(json, record);
    }

    template <Record T>
    void ReadMembers(const Json& json, T& record) {
        const auto& members = json.get_ref<const Json::object_t&>();
        const std::size_t length = _path.size();
        ForEachField(record, [&](std::string_view name, auto& field) {
            const auto member = members.find(name);
            if (member == members.end() || member->second.is_null()) return;
            if (length > 0) _path += '.';
            _path += name;
            ReadValue(member->second, field);
            _path.resize(length);
        });
    }

    template <class Number>
    Number Clamped(const Json& json);
    void Report(std::string outcome);

    std::vector<Problem>* _unreadable;
    std::string _path;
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
    JsonReader().ReadRecord(nlohmann::json::parse(text), record);
    return record;
}

}  // namespace Calvir::GameSaver
