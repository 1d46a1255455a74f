#pragma once

#include <algorithm>
#include <cmath>

namespace game {

/// Sizes the pieces in which money flies, so that any price is paid in about 34 of them.
class CoinCostCalculator {
public:
    static constexpr float COST_COEFFICIENT = 0.03f;

    static int CalculateCoinCost(int targetCount, int defaultCost) {
        return std::max(int(std::ceil(float(targetCount) * COST_COEFFICIENT)), defaultCost);
    }

    /// The same piece, but no more than is still owed or than the player has.
    static int CalculateCostByRemain(int targetCount, int remainCount, int playerCurrencyCount, int defaultCost) {
        return std::min({CalculateCoinCost(targetCount, defaultCost), remainCount, playerCurrencyCount});
    }
};

}  // namespace game
