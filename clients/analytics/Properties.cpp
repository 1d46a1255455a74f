/*
 * Turns property values into text and widens the narrower number types.
 */
#include "clients/analytics/Properties.h"

#include <fmt/format.h>

namespace clients {

std::string ToText(const Property& value) {
    // Caught first, as fmt would write a boolean in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

Property Widened(const Property& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value)) return std::int64_t(*whole);
    if (const auto* single = std::get_if<float>(&value)) return double(*single);
    return value;
}

}  // namespace clients
