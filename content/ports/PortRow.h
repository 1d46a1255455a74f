#pragma once

#include "content/tables/PartReader.h"
#include "content/zones/Prices.h"

namespace content {

/// One kind of cargo that a port trades, and its price at the first level.
struct TradeRow {
    game::ContainerTypes type;
    int price = 0;
};

/// A `[[port]]` of a part's table. Its quay, its zones and its town are laid out from these few facts.
struct PortRow {
    enum class Style { Clapboard, Tropical, Iberian, Desert, Brick, Nordic, Ghost };
    enum class Landmark { Lighthouse, Church, ClockTower, Windmill, Fort, Silos, Dome, WaterTower };

    /// On the waterline, facing the sea.
    Site site;
    Style style = Style::Clapboard;
    Landmark landmark = Landmark::Lighthouse;

    /// What the ship can buy here, and what it can sell.
    std::vector<TradeRow> exports, imports;
    /// About how many containers of each export it keeps at the first level, and the seconds to refill them all.
    int stock = 0;
    float refill = 0;

    /// Set where special cargo can be bought only once: the one-shot flags for "on offer" and for "bought".
    std::vector<int> specialFlags;

    /// Empty for a port that stands from the start, or that is built for free once those of `builtAfter` stand.
    PriceRow build;
    std::vector<std::string> builtAfter;
    /// The prices of the levels after the first: of the port, and of the city around it, if it has one.
    std::vector<PriceRow> levels, cityLevels;

    bool NeedsBuilding() const { return !build.empty() || !builtAfter.empty(); }
};

std::vector<PortRow> ReadPorts(const Row& file, PartReader& part);

}  // namespace content
