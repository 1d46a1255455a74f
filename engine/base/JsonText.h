#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Writes the numbers of a JSON text that no double holds, such as 1e400, as the largest that one does, so that they
/// read as numbers beyond the range of what reads them, and not as a text that makes no sense.
std::string WithNumbersInRange(std::string_view json);

}  // namespace engine
