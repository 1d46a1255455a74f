/*
 * Turns one table row into a cloud, and fails the row when its `price` table comes out empty or
 * its pay point lies inside its own outline.
 */
#include "content/clouds/CloudRow.h"

#include "content/tables/WorldTables.h"

namespace content {

namespace {

// `crystals` wins over `price`, and `price` over `coins`. A row with none of the three ends in the
// read of `coins`.
PriceRow ReadCloudPrice(const Row& row) {
    using game::CurrencyType;
    if (row.Has("crystals")) return {*game::CurrencyLine(CurrencyType::Crystal, row.AtLeast("crystals", 1))};
    if (!row.Has("price")) return {*game::CurrencyLine(CurrencyType::Coin, row.AtLeast("coins", 1))};
    PriceRow price = ReadPrice(row.Table("price"));
    if (price.empty()) row.Fail("price", "is empty");
    return price;
}

}  // namespace

CloudRow ReadCloud(const Row& row, PartReader& part) {
    CloudRow cloud{.name = part.ReadName(row),
                   .id = row.AtLeast("id", 0),
                   .outline = ReadOutline(row),
                   .after = row.Has("after") ? part.ReadEarlierCloud(row, "after") : "",
                   .pack = row.Get<std::string>("pack", ""),
                   .payAt = row.Get<engine::Vec2>("pay_at"),
                   .price = ReadCloudPrice(row)};
    if (engine::polygon::Contains(cloud.outline, cloud.payAt)) row.Fail("pay_at", "lies under the cloud itself");
    part.ClaimCloudId(row, cloud.id);
    return cloud;
}

}  // namespace content
