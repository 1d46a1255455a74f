#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/battle/BattleRows.h"
#include "content/cargo/Flotsam.h"
#include "content/clouds/CloudRow.h"
#include "content/clouds/SeaDecor.h"
#include "content/offers/OfferRows.h"
#include "content/ports/PortRow.h"
#include "content/production/ProductionRows.h"
#include "content/quest/QuestRows.h"
#include "content/ship/UpgradeTable.h"
#include "content/sounds/ThemeRow.h"
#include "content/terrain/Geography.h"
#include "core/startup/WorldConstructor.h"

namespace content {

/// One world part: a file of Resources/world/parts.
struct PartRow {
    std::string name;
    bool isInEurope = false;
    engine::Asset<game::WorldPart> asset;

    std::vector<CloudRow> clouds;
    std::vector<FlotsamRow> flotsam;
    std::vector<PortRow> ports;
    std::vector<ConverterRow> converters;
    std::vector<FarmRow> farms;
    std::vector<DecorRow> decor;
    QuestRows quest;
    OfferRows offers;
    std::vector<PirateZoneRow> pirates;
};

/// Everything in Resources/world, checked.
struct WorldTables {
    Geography geography;
    BattleTable battle;
    UpgradeTable upgrades;
    std::vector<ThemeRow> themes;
    /// In the order of their scenes.
    std::vector<PartRow> parts;
    /// Of every site and cloud.
    std::set<std::string> names;
    std::set<int> cloudIds;
    /// What can only be checked once everything has been read.
    std::vector<std::function<void(const WorldTables&)>> lateChecks;

    static WorldTables Load(const std::filesystem::path& folder);
    /// Null under open sky.
    const CloudRow* CloudOver(engine::Vec2 point) const;
    /// Null if no cloud has that name.
    const CloudRow* FindCloud(std::string_view name) const;
};

/// The shipped tables, loaded once a run.
const WorldTables& Tables();

}  // namespace content
