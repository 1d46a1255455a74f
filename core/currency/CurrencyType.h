#pragma once

#include <array>
#include <string_view>

namespace game {

/// The value is the index into the wallet.
enum class CurrencyType { Coin, Crystal, ShipPart };

inline constexpr std::array<std::string_view, 3> CURRENCY_TYPE_NAMES{"Coin", "Crystal", "ShipPart"};

constexpr std::string_view NameOf(CurrencyType type) {
    return CURRENCY_TYPE_NAMES.at(std::size_t(type));
}

}  // namespace game
