#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace pilot {

/// Something that was asked of the pilot cannot be done.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> reason, Args&&... args)
        : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)) {}
};

}  // namespace pilot
