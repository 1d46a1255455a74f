#pragma once

#include <array>
#include <vector>

#include "content/tables/Site.h"
#include "core/cargo/ContainerTypes.h"

namespace content {

class PartReader;

struct GunRow {
    int damage;
    float cooldown;
    float range;
    float shellSpeed;
    float scatter;
};

struct PlayerBattleRow {
    int health;
    int repairDelay;
    int repairRate;
    GunRow gun;
};

enum class PirateKind { Sloop, Galleon };

struct PirateRow {
    int health;
    float speed;
    /// The factor on its zone's coins and cargo.
    int loot;
    GunRow gun;
};

/// Resources/world/battle.toml.
struct BattleTable {
    PlayerBattleRow player;
    std::array<PirateRow, 2> pirates;

    const PirateRow& Of(PirateKind kind) const { return pirates.at(std::size_t(kind)); }
};

struct PirateZoneRow {
    Site site;
    /// How far from the site the pirates follow the player.
    float leash;
    float respawnSeconds;
    std::vector<PirateKind> ships;
    /// What each ship leaves, before its kind's factor.
    int coins;
    game::ContainerTypes cargo;
    int cargoCount;
};

BattleTable ReadBattleTable(const std::filesystem::path& file);
PirateZoneRow ReadPirateZone(const Row& row, PartReader& part);

}  // namespace content
