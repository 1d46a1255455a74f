#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/tables/Site.h"

namespace content {

class PartReader;
class Row;
struct PartRow;

/// A `[[chest]]` or a `[[golden_chest]]`.
struct ChestRow {
    Site site;
    int coins = 0;
};

/// A `[[gift]]` floats before a port, and waits for it to be built.
struct GiftRow {
    std::string port;
    int coins = 0;
};

/// A `[[converter_offer]]`: containers of a converter's product for a video.
struct ConverterOfferRow {
    std::string converter;
    int count = 0;
};

/// A `[[tanker]]` berths at the east end of a converter.
struct TankerRow : ConverterOfferRow {
    /// It first comes once this is open.
    std::string cloud;
};

/// The `[chest_multiplier]`: a cloud whose opening makes golden chests richer.
struct MultiplierRow {
    std::string cloud;
    int factor = 1;
    std::vector<std::string> chests;
};

/// The treasures and offers of one world part.
struct OfferRows {
    std::vector<ChestRow> chests, goldenChests;
    std::vector<GiftRow> gifts;
    std::vector<ConverterOfferRow> converterOffers;
    std::vector<TankerRow> tankers;
    std::optional<MultiplierRow> multiplier;
    /// Opening it brings up the rating window; empty for none.
    std::string ratingCloud;
};

/// The part's clouds, ports and converters must have been read.
OfferRows ReadOffers(const Row& file, const PartRow& part, PartReader& reader);

}  // namespace content
