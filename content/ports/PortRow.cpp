/*
 * Turns the `[[port]]` rows of a part's table into PortRow values and rejects rows that contradict
 * themselves or each other. ReadPorts has ReadPort fill in one port at a time, with defaults for
 * absent keys, and check what can be judged from that row alone. Links between ports wait until
 * the whole list is there, since a port may name one further down. Reading also clears the ground
 * along each quay through the part reader.
 */
#include "content/ports/PortRow.h"

#include "content/ports/PortLayout.h"
#include "core/save/SaveGame.h"

namespace content {

namespace {

constexpr int DEFAULT_STOCK = 18;
constexpr float DEFAULT_REFILL = 25;

std::vector<TradeRow> ReadTrades(const Row& port, std::string_view key) {
    if (!port.Has(key)) return {};
    const Row table = port.Table(key);
    std::vector<TradeRow> trades;
    for (const std::string& name : table.Keys())
        trades.push_back({CargoNamed(table, name, name), table.AtLeast(name, 0)});
    return trades;
}

void CheckTrade(const Row& row, const PortRow& port) {
    if (port.exports.empty() && port.imports.empty()) row.Fail("exports", "or imports must name some cargo");
    for (const TradeRow& trade : port.imports) {
        if (std::ranges::count(port.exports, trade.type, &TradeRow::type)) row.Fail("imports", "names an export");
    }
    // A flag is an index into the save's array of specials, so its bounds come from a
    // default-built save.
    const auto isFlag = [](int flag) { return flag >= 0 && flag < std::ssize(game::SaveGame().SpecialsSave); };
    if (!port.specialFlags.empty() &&
        (port.specialFlags.size() != 2 || !std::ranges::all_of(port.specialFlags, isFlag))) {
        row.Fail("special_flags", "must be two of the save's one-shot flags");
    }
}

void ClearGround(const PortRow& port, PartReader& part) {
    const float reach = PortLayout(port).QuayLength() / 2;
    // The extra 1 keeps the far end when rounding leaves the sum a little above `reach`: a quay of
    // 200 with a spacing of 50 is cleared at -100, -50, 0, 50 and 100.
    for (float x = -reach; x <= reach + 1; x += ZONE_SPACING) part.ClearGround(port.site.ToMap({x, -100}), 125);
}

PortRow ReadPort(const Row& row, PartReader& part) {
    // The words of both choices stand in the order of the enumerators they become.
    PortRow port{
        .site = part.ReadSite(row),
        .style = row.Choice<PortRow::Style>("style",
                                            {"clapboard", "tropical", "iberian", "desert", "brick", "nordic", "ghost"}),
        .landmark = row.Choice<PortRow::Landmark>(
            "landmark", {"lighthouse", "church", "clock tower", "windmill", "fort", "silos", "dome", "water tower"}),
        .exports = ReadTrades(row, "exports"),
        .imports = ReadTrades(row, "imports"),
        .stock = row.Has("stock") ? row.AtLeast("stock", 1) : DEFAULT_STOCK,
        .refill = row.Has("refill") ? row.AtLeast("refill", 1.f) : DEFAULT_REFILL,
        .specialFlags = row.Get("special_flags", std::vector<int>()),
        .build = row.Has("build") ? ReadPrice(row.Table("build")) : PriceRow(),
        .builtAfter = row.Get("built_after", std::vector<std::string>()),
        .levels = row.ReadEach("levels", ReadPrice),
        .cityLevels = row.ReadEach("city_levels", ReadPrice),
    };
    CheckTrade(row, port);
    if (!port.build.empty() && !port.builtAfter.empty()) row.Fail("built_after", "cannot go with a build price");
    if (port.NeedsBuilding() && !port.cityLevels.empty()) row.Fail("city_levels", "need a port that stands already");
    if (!port.cityLevels.empty() && port.levels.empty()) row.Fail("city_levels", "need a port with levels");
    ClearGround(port, part);
    return port;
}

}  // namespace

std::vector<PortRow> ReadPorts(const Row& file, PartReader& part) {
    std::vector<PortRow> ports = file.ReadEach("port", ReadPort, part);
    for (std::size_t i = 0; i < ports.size(); ++i) {
        for (const std::string& name : ports[i].builtAfter) {
            // Only ports with a build price can be waited for, and those wait for none themselves,
            // so waits cannot form a chain or a circle.
            const auto isIt = [&](const PortRow& other) { return other.site.name == name && !other.build.empty(); };
            if (std::ranges::none_of(ports, isIt)) {
                // Row `i` of the table is the source of `ports[i]`, which puts the failure on the
                // row that caused it.
                file.Rows("port")[i].Fail("built_after", "names no port of this part that has a build price: " + name);
            }
        }
    }
    return ports;
}

}  // namespace content
