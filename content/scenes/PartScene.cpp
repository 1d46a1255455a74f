/*
 * Turns one row of the parts table into a scene. The clouds come first, then the ports, plants,
 * decor, pirates and flotsam, and at the end the steps that work on the part as a whole.
 */
#include "content/scenes/PartScene.h"

#include "content/Layers.h"
#include "content/battle/Pirates.h"
#include "content/clouds/Clouds.h"
#include "content/offers/Offers.h"
#include "content/ports/Ports.h"
#include "content/production/Production.h"
#include "content/quest/Quest.h"
#include "content/scenes/Scenes.h"
#include "content/screens/DeveloperPanel.h"
#include "content/tables/WorldTables.h"

namespace content {

using namespace engine;

SceneObject& PartScene::Place(const Site& site) const {
    // A cloud name that is not in the map raises no error: the object simply goes under contents.
    SceneObject& parent = underCloud.contains(site.cloud) ? *underCloud.at(site.cloud) : contents;
    return parent.AddChild(site.name).SetPosition(AtHeight(site.at)).SetRotation(Euler(0, site.heading, 0));
}

void BuildPartScene(SceneObject& scene, const PartRow& row) {
    PartScene part{row, scene, scene.AddChild("Contents").SetLayer(LANDMARK_LAYER)};
    // Place looks parents up in underCloud, which starts empty, so clouds have to be there before
    // anything is placed.
    MakeClouds(part);
    MakePorts(part);
    for (const ConverterRow& converter : row.converters) MakeConverter(part.Place(converter.plant.site), converter);
    for (const FarmRow& farm : row.farms) MakeFarm(part.Place(farm.plant.site), farm);
    for (const DecorRow& decor : row.decor) MakeDecor(part.Place(decor.site), decor);
    for (const PirateZoneRow& zone : row.pirates) MakePirateZone(part.Place(zone.site), zone);
    for (const FlotsamRow& flotsam : row.flotsam) MakeFlotsam(part, flotsam);

    MakeQuest(part);
    MakeOffers(part);
    // These two go over what already stands in the part, so anything added after them would be
    // missed.
    VeilWhatIsUnderClouds(part);
    JoinHiderGroups(part);
}

}  // namespace content
