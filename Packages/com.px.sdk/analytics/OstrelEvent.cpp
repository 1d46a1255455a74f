#include "Packages/com.px.sdk/analytics/OstrelEvent.h"

namespace px {

Tuple Tuple::Of(std::string key, const clients::Property& value) {
    const clients::Property wide = clients::Widened(value);
    if (const auto* whole = std::get_if<std::int64_t>(&wide)) return {.key = key, .longValue = *whole, .type = INTEGER};
    if (const auto* number = std::get_if<double>(&wide)) return {.key = key, .doubleValue = *number, .type = FLOATING};
    if (const auto* flag = std::get_if<bool>(&wide)) return {.key = key, .boolValue = *flag, .type = BOOLEAN};
    return {.key = std::move(key), .stringValue = clients::ToText(value), .type = TEXT};
}

clients::Property Tuple::Value() const {
    switch (type) {
        case INTEGER: return longValue;
        case FLOATING: return doubleValue;
        case BOOLEAN: return boolValue;
        default: return stringValue;
    }
}

}  // namespace px
