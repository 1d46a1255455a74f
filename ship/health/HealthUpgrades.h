#pragma once

#include "engine/scene/Component.h"
#include "ship/health/LevelTable.h"

namespace game {

class HealthSystem;

struct HealthUpgradeInfo {
    int PriceCoins = 0;
    int PriceShipParts = 0;
    /// The maximum hit points at this level.
    int Healt = 0;
};

/// The levels of the player's hit points. A level that does not exist reads -1.
struct HealthUpgradeData {
    std::vector<HealthUpgradeInfo> _healthUpgrades;

    int CountUpgrade() const { return int(_healthUpgrades.size()); }
    bool CheckedIdex(int index) const { return HasLevel(_healthUpgrades, index); }
    int GetPriceCoins(int index) const { return Get(index, &HealthUpgradeInfo::PriceCoins); }
    int GetPriceShipParts(int index) const { return Get(index, &HealthUpgradeInfo::PriceShipParts); }
    int GetHealth(int index) const { return Get(index, &HealthUpgradeInfo::Healt); }

private:
    int Get(int index, int HealthUpgradeInfo::*figure) const { return FigureOfLevel(_healthUpgrades, index, figure); }
};

/// Steps the player's maximum hit points through their table.
class PlayerHealthUpgradeController : public engine::Component {
public:
    // Designer data
    engine::Ref<HealthSystem> _healthSystem;
    engine::Asset<HealthUpgradeData> _healthUpgrade;

    /// False at the last level.
    bool HealthUpgradeUp();

private:
    int _currentUpdate = 0;
};

}  // namespace game
