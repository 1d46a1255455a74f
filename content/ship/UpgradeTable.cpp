/*
 * Reads the upgrade file into a table and checks that its numbers agree with each other. Each
 * price list gets one closing zero, so that its length equals the number of levels, and the later
 * checks on speeds, hold size and special cargo all count on that.
 */
#include "content/ship/UpgradeTable.h"

#include "content/tables/Row.h"
#include "core/cargo/ContainersManager.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// One for each level; the top level's is never charged.
std::vector<int> ReadPrices(const Row& upgrade) {
    auto prices = upgrade.Get<std::vector<int>>("prices");
    // The test for an empty list comes first, since the minimum of an empty range is undefined.
    if (prices.empty() || std::ranges::min(prices) < 0) upgrade.Fail("prices", "needs at least one, and none below 0");
    prices.push_back(0);
    return prices;
}

SpeedUpgradeSettings ReadSpeeds(const Row& upgrade) {
    const std::vector<int> prices = ReadPrices(upgrade);
    const auto speeds = upgrade.Get<std::vector<float>>("speeds");
    // The closing zero is already in: prices of 100 and 250 make three entries and call for three
    // speeds.
    if (speeds.size() != prices.size()) upgrade.Fail("speeds", "needs one more than there are prices");
    if (std::ranges::min(speeds) <= 0) upgrade.Fail("speeds", "must all be above 0");

    SpeedUpgradeSettings settings;
    for (std::size_t level = 0; level < speeds.size(); ++level)
        settings._speedLevels.emplace_back(speeds[level], prices[level]);
    return settings;
}

}  // namespace

UpgradeTable ReadUpgrades(const Row& file) {
    const Row length = file.Table("length"), height = file.Table("height");
    UpgradeTable table{.rows = length.AtLeast("rows", 1),
                       .layers = height.AtLeast("layers", 1),
                       .specialCargoLevel = length.AtLeast("special_cargo_level", 0),
                       .length = MakeAsset(LengthUpgradeSettings{ReadPrices(length)}),
                       .height = MakeAsset(HeightUpgradeSettings{ReadPrices(height)}),
                       .speed = MakeAsset(ReadSpeeds(file.Table("speed")))};
    if (table.MostRows() > ContainersManager::C_MAXSIZE_Z) length.Fail("prices", "would make the hold too long");
    if (table.MostLayers() > ContainersManager::C_MAXSIZE_Y) height.Fail("prices", "would make the hold too high");
    // With 4 rows and 3 prices the longest hold has 7 rows, so a special cargo level of 3 passes
    // and 4 is refused.
    if (table.rows + table.specialCargoLevel > table.MostRows()) length.Fail("special_cargo_level", "is never reached");
    // Stays last, once every key that is known here has been asked for.
    file.RejectUnreadKeys();
    return table;
}

}  // namespace content
