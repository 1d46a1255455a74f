#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/quest/ArtifactModels.h"
#include "content/tables/PartReader.h"

namespace content {

/// An artifact on its islet. The site's name is the artifact's id.
struct ArtifactRow {
    Site site;
    models::Relic relic = models::Relic::Idol;
    /// The two one-shot flags under which older saves kept it, taken and delivered; empty for a newer artifact.
    std::vector<int> oldFlags;
};

/// The quest giver to whom an artifact is brought.
struct KeeperRow {
    Site site;
    std::string artifact;
};

/// A whirlpool, with standing stones where it is heading. Ships from its twin come out on the other side.
struct PortalRow {
    Site site;
    std::string twin;
    /// What its sign calls the other side.
    std::string destination;
    bool leadsToBlueWater = false;
};

/// The gate across the strait, whose heading points from America to Europe.
struct GateRow {
    Site site;
    std::string cloud;
    /// Between the middles of its towers.
    float width = 0;
    /// From the gate to the continents' borders on either side.
    float borderDistance = 0;
};

/// The places that the tutorial leads to.
struct TutorialRow {
    /// Open water, to which the player first steers.
    engine::Vec2 firstMark{0};
    std::string loadAt, sellAt, cloud, sailOnTo;
};

/// What a world part holds for finding the way.
struct QuestRows {
    std::vector<ArtifactRow> artifacts;
    std::vector<KeeperRow> keepers;
    std::vector<PortalRow> portals;
    std::vector<Site> whales;
    std::optional<GateRow> gate;
    /// Tells the way to the gate. The arrow leads here after each delivery.
    std::optional<Site> signpost;
    std::optional<TutorialRow> tutorial;
};

QuestRows ReadQuest(const Row& file, PartReader& part);

}  // namespace content
