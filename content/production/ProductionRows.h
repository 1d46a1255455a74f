#pragma once

#include <optional>
#include <vector>

#include "content/tables/PartReader.h"
#include "content/zones/Prices.h"

namespace content {

/// What every production building has. It stands in open water, with its zones to the south.
struct PlantRow {
    Site site;
    /// Empty for one that works as soon as its cloud opens.
    PriceRow build;
    /// The price of each level after the first.
    std::vector<PriceRow> levels;
};

/// With an input it is a refinery; without, an oil well.
struct ConverterRow {
    struct Side {
        game::ContainerTypes cargo;
        /// Coins for one container.
        int price = 0;
        /// What the player finds there at first.
        int gift = 0;
    };

    PlantRow plant;
    std::optional<Side> input;
    Side output;
    /// Inputs for one product.
    int ratio = 1;
    /// For one product, at the first level.
    float seconds = 0;
};

struct FarmRow {
    enum class Look { Fishery, Resort, WindFarm };

    PlantRow plant;
    Look look = Look::Fishery;
    /// The most coins it holds at the first level, and how long it takes to fill at any.
    int coins = 0;
    float seconds = 0;
};

ConverterRow ReadConverter(const Row& row, PartReader& part);
FarmRow ReadFarm(const Row& row, PartReader& part);

}  // namespace content
