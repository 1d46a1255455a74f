/*
 * Copies the text in one pass, keeping track of whether it is inside a string, and replaces just
 * the number tokens that strtod reads as infinite. Other numbers are copied as spelled, so they
 * lose no digits.
 */
#include "engine/base/JsonText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

bool StartsNumber(char c) {
    return c == '-' || (c >= '0' && c <= '9');
}

bool InNumber(char c) {
    return StartsNumber(c) || c == '+' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

std::string WithNumbersInRange(std::string_view json) {
    std::string result;
    result.reserve(json.size());
    bool isInString = false;
    for (std::size_t at = 0; at < json.size();) {
        const char c = json[at];
        if (isInString || !StartsNumber(c)) {
            if (c == '"') isInString = !isInString;
            // An escape takes the next character with it, quote or not.
            const std::size_t length = isInString && c == '\\' && at + 1 < json.size() ? 2 : 1;
            result.append(json.substr(at, length));
            at += length;
            continue;
        }
        // The letter e can extend a number but not start one, so the word true passes through as
        // plain text.
        std::size_t end = at;
        while (end < json.size() && InNumber(json[end])) ++end;
        const std::string number(json.substr(at, end - at));
        const double value = std::strtod(number.c_str(), nullptr);
        // For example, -1e400 reads as minus infinity and becomes the lowest finite double, about
        // -1.8e308. A number too small for a double, such as 1e-400, is not infinite and stays.
        result +=
            std::isinf(value) ? fmt::format("{}", std::copysign(std::numeric_limits<double>::max(), value)) : number;
        at = end;
    }
    return result;
}

}  // namespace engine
