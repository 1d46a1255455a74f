#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/OrderedMap.h"

namespace clients {

/// The value of a user's or an event's property.
using Property = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;
using Properties = engine::OrderedMap<std::string, Property>;

/// Numbers in their shortest form, booleans as "True" and "False".
std::string ToText(const Property& value);
/// Whole numbers as 64-bit integers and the others as doubles.
Property Widened(const Property& value);

}  // namespace clients
