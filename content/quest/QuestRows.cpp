/*
 * Reads a part's quest tables into the plain rows from which the scene is built later. ReadQuest
 * applies one small reader to each entry, and the shared PartReader handles sites and references.
 */
#include "content/quest/QuestRows.h"

namespace content {

using namespace engine;

namespace {

ArtifactRow ReadArtifact(const Row& row, PartReader& part) {
    ArtifactRow artifact{part.ReadSite(row), row.Choice<models::Relic>("kind", {"idol", "pearl", "trident"}),
                         row.Get("old_flags", std::vector<int>())};
    // Either none or exactly a pair: [] and [4, 5] pass, while [4] is refused.
    if (!artifact.oldFlags.empty() && artifact.oldFlags.size() != 2) row.Fail("old_flags", "must be two numbers");
    return artifact;
}

KeeperRow ReadKeeper(const Row& row, PartReader& part) {
    return {part.ReadSite(row), part.ReadReference(row, "artifact")};
}

// Leaving out leads_to_blue_water means false; the destination has no such default.
PortalRow ReadPortal(const Row& row, PartReader& part) {
    return {part.ReadSite(row), part.ReadReference(row, "twin"), row.Get<std::string>("destination"),
            row.Get("leads_to_blue_water", false)};
}

Site ReadWhale(const Row& row, PartReader& part) {
    return part.ReadSite(row);
}

GateRow ReadGate(const Row& row, PartReader& part) {
    GateRow gate{part.ReadSite(row), part.ReadReference(row, "cloud"), row.AtLeast("width", 200.f),
                 row.AtLeast("border_distance", 0.f)};
    // Comes after the row is read, since the clearing depends on both its site and its width.
    part.ClearGround(gate.site.at, gate.width);
    return gate;
}

TutorialRow ReadTutorial(const Row& row, PartReader& part) {
    return {row.Get<Vec2>("first_mark"), part.ReadReference(row, "load_at"), part.ReadReference(row, "sell_at"),
            part.ReadReference(row, "cloud"), part.ReadReference(row, "sail_on_to")};
}

}  // namespace

QuestRows ReadQuest(const Row& file, PartReader& part) {
    // The braces fill QuestRows by position, so these calls follow the order of its first four
    // fields.
    QuestRows quest{file.ReadEach("artifact", ReadArtifact, part), file.ReadEach("keeper", ReadKeeper, part),
                    file.ReadEach("portal", ReadPortal, part), file.ReadEach("whale", ReadWhale, part)};
    // An absent table leaves its optional empty, and nothing is built for it.
    if (file.Has("gate")) quest.gate = ReadGate(file.Table("gate"), part);
    if (file.Has("signpost")) quest.signpost = part.ReadSite(file.Table("signpost"));
    if (file.Has("tutorial")) quest.tutorial = ReadTutorial(file.Table("tutorial"), part);
    return quest;
}

}  // namespace content
