/*
 * Turns the offer tables of one world part into an OfferRows. Each kind of row has its own small
 * reader, and those that refer to a cloud, port or converter look its name up in the PartRow and
 * report an unknown one against the row and key that gave it. So the part's own lists have to be
 * filled first.
 */
#include "content/offers/OfferRows.h"

#include "content/rewards/RewardScreens.h"
#include "content/tables/PartReader.h"
#include "content/tables/Row.h"
#include "content/tables/WorldTables.h"

namespace content {

namespace {

/// The name of one of `rows`.
std::string ReadNameAmong(const Row& row, std::string_view key, const auto& rows, auto nameOf) {
    auto name = row.Get<std::string>(key);
    if (std::ranges::count(rows, name, nameOf) == 0) row.Fail(key, "names none of this part: " + name);
    return name;
}

std::string ReadCloudName(const Row& row, const PartRow& part) {
    return ReadNameAmong(row, "cloud", part.clouds, &CloudRow::name);
}

ChestRow ReadChest(const Row& row, PartReader& reader) {
    return {reader.ReadSite(row), row.AtLeast("coins", 1)};
}

GiftRow ReadGift(const Row& row, const PartRow& part) {
    GiftRow gift{ReadNameAmong(row, "port", part.ports, [](const PortRow& port) { return port.site.name; }),
                 row.AtLeast("coins", BURST_COINS)};
    // AtLeast sets one burst as the minimum, because zero would pass this division test.
    if (gift.coins % BURST_COINS != 0) row.Fail("coins", fmt::format("must be a multiple of {}", BURST_COINS));
    return gift;
}

ConverterOfferRow ReadConverterOffer(const Row& row, const PartRow& part) {
    return {
        ReadNameAmong(row, "converter", part.converters, [](const ConverterRow& each) { return each.plant.site.name; }),
        row.AtLeast("count", 1)};
}

TankerRow ReadTanker(const Row& row, const PartRow& part) {
    // The first value fills the ConverterOfferRow base, the second the tanker's own cloud.
    return {ReadConverterOffer(row, part), ReadCloudName(row, part)};
}

}  // namespace

OfferRows ReadOffers(const Row& file, const PartRow& part, PartReader& reader) {
    // Braced initialisers run in order, so the chests' sites have gone through `reader` before the
    // multiplier below asks it for chest references.
    OfferRows offers{.chests = file.ReadEach("chest", ReadChest, reader),
                     .goldenChests = file.ReadEach("golden_chest", ReadChest, reader),
                     .gifts = file.ReadEach("gift", ReadGift, part),
                     .converterOffers = file.ReadEach("converter_offer", ReadConverterOffer, part),
                     .tankers = file.ReadEach("tanker", ReadTanker, part)};
    if (file.Has("chest_multiplier")) {
        const Row row = file.Table("chest_multiplier");
        offers.multiplier = {ReadCloudName(row, part), row.AtLeast("factor", 2), reader.ReadReferences(row, "chests")};
    }
    if (file.Has("rating")) offers.ratingCloud = ReadCloudName(file.Table("rating"), part);
    return offers;
}

}  // namespace content
