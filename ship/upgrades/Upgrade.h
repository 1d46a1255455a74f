#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace game {

/// The value is the index into the saved levels.
enum class Upgrade { Length, Height, Speed };

inline constexpr int UPGRADE_COUNT = 3;

/// Entry i is the price of going from level i to the next. The last is never charged.
struct LengthUpgradeSettings {
    std::vector<int> _upgradeCost;

    const std::vector<int>& UpgradeCosts() const { return _upgradeCost; }
};

/// Entry i is the price of going from level i to the next. The last is never charged.
struct HeightUpgradeSettings {
    std::vector<int> _upgradeCost;

    const std::vector<int>& UpgradeCosts() const { return _upgradeCost; }
};

/// Entry i holds the top speed at level i as x, and the price of the next level as y.
struct SpeedUpgradeSettings {
    std::vector<engine::Vec2> _speedLevels;

    const std::vector<engine::Vec2>& UpgradeCosts() const { return _speedLevels; }
};

}  // namespace game
