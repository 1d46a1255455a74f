#include "engine/system/Preferences.h"

#include <limits>

#include <nlohmann/json.hpp>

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

void Preferences::SetString(const std::string& key, const std::string& value) {
    store->Set(key, value);
}

void Preferences::Flush() {
    if (!store->hasChanged) return;
    store->hasChanged = !files::Write(store->path, store->values.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace engine
