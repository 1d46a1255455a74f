#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "clients/analytics/Properties.h"
#include "engine/base/OrderedMap.h"

namespace px {

/// Reads and writes free-form JSON. The reader is lenient, and safe on text from the network.
class PXJson {
public:
    struct Value;
    using List = std::vector<Value>;
    using Map = engine::OrderedMap<std::string, Value>;

    /// The reader gives every number as a 64-bit integer or a double.
    struct Value {
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double, std::string, List,
                     Map>
            held;

        bool IsNull() const { return held.index() == 0; }
        /// Null when it holds something else.
        template <class T>
        const T* As() const {
            return std::get_if<T>(&held);
        }
        /// A string as it is, a boolean as "True" or "False", null as nothing, and anything else as its JSON.
        std::string ToText() const;
    };

    /// The first value of the text; null when it is malformed. A bad u-escape throws std::invalid_argument.
    static Value Deserialize(std::string_view text);
    /// Nothing unless the text is an object that can be read. Never throws.
    static std::optional<Map> DeserializeObject(std::string_view text);
    /// The member of that name and type; null when there is none.
    template <class T>
    static const T* Member(const Map& object, const std::string& key) {
        const Value* value = object.Find(key);
        return value ? value->As<T>() : nullptr;
    }

    /// Without blanks, and in ASCII alone.
    static std::string Serialize(const Value& value);
    static std::string Serialize(const clients::Properties& properties);

private:
    class Parser;
};

}  // namespace px
