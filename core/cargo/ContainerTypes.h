#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

/// The kinds of cargo. No container is of kind None; the pool takes it to mean a random kind.
enum class ContainerTypes { None, Red, Green, Blue, Yellow, Special, Black, Oil, Fuel };

inline constexpr std::array<std::string_view, 9> CONTAINER_TYPE_NAMES{"None",    "Red",   "Green", "Blue", "Yellow",
                                                                      "Special", "Black", "Oil",   "Fuel"};
/// None included.
inline constexpr int CONTAINER_TYPE_COUNT = int(CONTAINER_TYPE_NAMES.size());

constexpr std::string_view NameOf(ContainerTypes type) {
    return CONTAINER_TYPE_NAMES.at(std::size_t(type));
}

/// The kind of cargo that a saved number stands for; nothing for None and for a number out of range.
constexpr std::optional<ContainerTypes> SavedContainerType(int value) {
    if (value <= 0 || value >= CONTAINER_TYPE_COUNT) return std::nullopt;
    return ContainerTypes(value);
}

}  // namespace game
