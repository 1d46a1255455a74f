/*
 * Turns the battle tables and a part's pirate zones into typed rows, with a lower bound on each
 * number. Both the player and the pirates read their guns through the same reader. A zone's fleet
 * is written as a count for each kind and unrolled into one entry a ship.
 */
#include "content/battle/BattleRows.h"

#include "content/cargo/CargoKind.h"
#include "content/tables/PartReader.h"

namespace content {

namespace {

GunRow ReadGun(const Row& row) {
    return {.damage = row.AtLeast("damage", 1),
            .cooldown = row.AtLeast("cooldown", 0.1f),
            .range = row.AtLeast("range", 100.f),
            .shellSpeed = row.AtLeast("shell_speed", 1.f),
            .scatter = row.AtLeast("scatter", 0.f)};
}

PlayerBattleRow ReadPlayer(const Row& row) {
    return {.health = row.AtLeast("health", 1),
            .repairDelay = row.AtLeast("repair_delay", 0),
            .repairRate = row.AtLeast("repair_rate", 1),
            .gun = ReadGun(row.Table("gun"))};
}

PirateRow ReadPirate(const Row& row) {
    return {.health = row.AtLeast("health", 1),
            .speed = row.AtLeast("speed", 1.f),
            .loot = row.AtLeast("loot", 0),
            .gun = ReadGun(row.Table("gun"))};
}

std::vector<PirateKind> ReadFleet(const Row& row) {
    std::vector<PirateKind> ships;
    // Galleons come first whatever the order in the file: one galleon and two sloops give Galleon,
    // Sloop, Sloop. A key that is given must be at least 1, so a kind that is not wanted is left
    // out.
    for (const auto& [key, kind] : {std::pair("galleons", PirateKind::Galleon), {"sloops", PirateKind::Sloop}}) {
        if (row.Has(key)) ships.insert(ships.end(), std::size_t(row.AtLeast(key, 1)), kind);
    }
    if (ships.empty()) row.Fail("sloops", "or galleons must be given");
    return ships;
}

}  // namespace

BattleTable ReadBattleTable(const std::filesystem::path& file) {
    const Row root = Row::Load(file);
    // The order must follow PirateKind, whose value is the index that Of uses.
    BattleTable table{ReadPlayer(root.Table("player")),
                      {ReadPirate(root.Table("sloop")), ReadPirate(root.Table("galleon"))}};
    // This has to come after all the reading, or keys not yet read would be rejected.
    root.RejectUnreadKeys();
    return table;
}

PirateZoneRow ReadPirateZone(const Row& row, PartReader& part) {
    return {.site = part.ReadSite(row),
            .leash = row.AtLeast("leash", 200.f),
            .respawnSeconds = row.AtLeast("respawn", 5.f),
            .ships = ReadFleet(row),
            .coins = row.AtLeast("coins", 0),
            .cargo = ReadCargoKind(row, "cargo"),
            .cargoCount = row.AtLeast("cargo_count", 0)};
}

}  // namespace content
