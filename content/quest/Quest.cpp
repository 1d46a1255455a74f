/*
 * Turns one world part's quest rows into scene objects. MakeQuest marks the part with its
 * continent and puts its ports on the map, then hands each row to the builder for its kind.
 */
#include "content/quest/Quest.h"

#include "content/quest/Artifacts.h"
#include "content/quest/Encounters.h"
#include "content/quest/Gate.h"
#include "content/quest/MapView.h"
#include "content/quest/Tutorial.h"
#include "content/scenes/PartScene.h"
#include "content/tables/WorldTables.h"
#include "core/ports/Port.h"
#include "world/continents/ContinentMarker.h"

namespace content {

using namespace engine;
using namespace game;

// The count comes from the tables, so those must be loaded first.
void AddContinents(SceneObject& managers) {
    managers.AddChild("Continents").Add<ContinentCloudsManager>().continentCount = int(Tables().parts.size());
}

void MakeQuest(const PartScene& part) {
    using enum ContinentCloudsManager::Continent;
    auto& marker = part.root.Add<ContinentMarker>();
    marker.continentType = part.row.isInEurope ? Europe : America;
    marker.objects = {part.contents};
    // Finds only ports that already stand among the contents.
    for (const auto& port : part.contents.GetAllInChildren<Port>()) PutOnMap(*port);

    const QuestRows& quest = part.row.quest;
    for (const ArtifactRow& row : quest.artifacts) MakeShrine(part, row);
    for (const KeeperRow& row : quest.keepers) MakeKeeper(part, row);
    for (const PortalRow& row : quest.portals) MakePortal(part, row);
    // Each of these three is optional, and a part without it gets none.
    if (quest.gate) MakeGate(part, *quest.gate);
    if (quest.signpost) MakeSignpost(part, *quest.signpost);
    if (quest.tutorial) MakeTutorial(part, *quest.tutorial);
}

}  // namespace content
