#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

/// Plain records as JSON. A record lists its fields once, in the order they are written:
/// `void Fields(auto&& field) { field("name", name); }`
namespace px::records {
namespace detail {

template <class T>
concept Record = requires(T record) {
    record.Fields([](const char*, auto&) {});
};

template <class T>
constexpr bool IS_LIST = false;
template <class T>
constexpr bool IS_LIST<std::vector<T>> = true;

template <class T>
nlohmann::ordered_json Write(T& value) {
    if constexpr (Record<T>) {
        auto object = nlohmann::ordered_json::object();
        value.Fields([&](const char* name, auto& field) { object[name] = Write(field); });
        return object;
    } else if constexpr (IS_LIST<T>) {
        auto list = nlohmann::ordered_json::array();
        for (auto& item : value) list.push_back(Write(item));
        return list;
    } else {
        return value;
    }
}

template <class T>
void Read(const nlohmann::json& json, T& value) {
    if constexpr (Record<T>) {
        const auto& members = json.get_ref<const nlohmann::json::object_t&>();
        value.Fields([&](const char* name, auto& field) {
            const auto member = members.find(name);
            if (member != members.end() && !member->second.is_null()) Read(member->second, field);
        });
    } else if constexpr (IS_LIST<T>) {
        for (const auto& item : json.get_ref<const nlohmann::json::array_t&>()) Read(item, value.emplace_back());
    } else {
        json.get_to(value);
    }
}

}  // namespace detail

template <class T>
std::string ToJson(T record) {
    return detail::Write(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// A field that the text lacks keeps its default. Nothing when the text is no such record.
template <class T>
std::optional<T> FromJson(std::string_view text) try {
    T record;
    detail::Read(nlohmann::json::parse(text), record);
    return record;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

}  // namespace px::records
