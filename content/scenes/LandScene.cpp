/*
 * Fills the scene with the sea, one land for each row of the geography table, the scenery and the
 * sea life, whales included.
 */
#include "content/quest/Encounters.h"
#include "content/scenes/Scenes.h"
#include "content/tables/WorldTables.h"
#include "content/terrain/Terrain.h"

namespace content {

void BuildLandScene(engine::SceneObject& scene) {
    const Geography& geography = Tables().geography;
    MakeSea(scene, geography);
    for (const LandRow& land : geography.lands) MakeLand(scene, land, geography.bounds);
    MakeScenery(scene, geography);
    MakeSeaLife(scene, geography);
    MakeWhales(scene);
}

}  // namespace content
