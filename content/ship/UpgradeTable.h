/*
 * Holds the size of a new ship's hold and the assets that price its upgrades.
 */
#pragma once

#include "engine/base/Asset.h"
#include "ship/upgrades/Upgrade.h"

namespace content {

class Row;

/// Resources/world/upgrades.toml.
struct UpgradeTable {
    /// Of the hold before any upgrade.
    int rows = 1;
    int layers = 1;
    int specialCargoLevel = 0;
    engine::Asset<game::LengthUpgradeSettings> length;
    engine::Asset<game::HeightUpgradeSettings> height;
    engine::Asset<game::SpeedUpgradeSettings> speed;

    // Costs have one entry per level, the first level included, hence the minus one: 2 rows and 5
    // entries give 6.
    int MostRows() const { return rows + int(length->UpgradeCosts().size()) - 1; }
    int MostLayers() const { return layers + int(height->UpgradeCosts().size()) - 1; }
};

UpgradeTable ReadUpgrades(const Row& file);

}  // namespace content
