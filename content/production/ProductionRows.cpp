/*
 * Reads the rows of production buildings into plain structs. Both readers begin with the same
 * helper for site, build price and level prices, then add their own fields. A missing build price
 * becomes an empty price and a missing gift becomes 0.
 */
#include "content/production/ProductionRows.h"

namespace content {

namespace {

PlantRow ReadPlant(const Row& row, PartReader& part) {
    return {.site = part.ReadSite(row),
            .build = row.Has("build") ? ReadPrice(row.Table("build")) : PriceRow(),
            .levels = row.ReadEach("levels", ReadPrice)};
}

ConverterRow::Side ReadSide(const Row& table) {
    return {.cargo = CargoNamed(table, "cargo", table.Get<std::string>("cargo")),
            .price = table.AtLeast("price", 0),
            .gift = table.Has("gift") ? table.AtLeast("gift", 0) : 0};
}

}  // namespace

ConverterRow ReadConverter(const Row& row, PartReader& part) {
    ConverterRow converter{.plant = ReadPlant(row, part),
                           .output = ReadSide(row.Table("output")),
                           .seconds = row.AtLeast("seconds", 0.5f)};
    if (row.Has("input")) {
        converter.input = ReadSide(row.Table("input"));
        // The ratio is looked up inside the input's branch, so a row without an input keeps the
        // default of 1 even if it names a ratio.
        if (row.Has("ratio")) converter.ratio = row.AtLeast("ratio", 1);
    }
    return converter;
}

FarmRow ReadFarm(const Row& row, PartReader& part) {
    return {.plant = ReadPlant(row, part),
            .look = row.Choice<FarmRow::Look>("look", {"fishery", "resort", "wind farm"}),
            .coins = row.AtLeast("coins", 1),
            .seconds = row.AtLeast("seconds", 1.f)};
}

}  // namespace content
