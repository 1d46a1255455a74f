/*
 * Sorts the scenery into ObjectsHider groups, one for each content type. MakeHiderGroups builds
 * the groups and files them by type in a shared map; JoinHiderGroups then lists a part's objects
 * in the groups they belong to. The groups must be made first, because Join leaves out an object
 * whose type has no group yet.
 */
#include "content/scenes/PartScene.h"
#include "content/screens/DeveloperPanel.h"
#include "content/tables/WorldTables.h"
#include "core/ports/Port.h"
#include "presentation/debug/ObjectsHider.h"
#include "ship/enemies/EnemySpawner.h"
#include "world/clouds/CloudPack.h"

namespace content {

using namespace engine;
using enum game::ObjectsHider::ContentTypes;

namespace {

/// Parts of America whose middle lies south of this count as South America.
constexpr float SOUTH_AMERICA_BEGINS = -2600;

RunLocal<std::map<game::ObjectsHider::ContentTypes, Ref<game::ObjectsHider>>> groups;

void Join(game::ObjectsHider::ContentTypes type, Ref<SceneObject> object) {
    if (groups->contains(type)) groups->at(type)->objectsToHide.push_back(object);
}

template <class T>
std::vector<Ref<T>> AllIn(const PartScene& part) {
    // Inactive children count too, so objects that are switched off when the part joins are still
    // listed.
    return part.root.GetAllInChildren<T>(Search::IncludeInactive);
}

}  // namespace

void MakeHiderGroups(SceneObject& scene) {
    SceneObject& holder = scene.AddChild("HiderGroups");
    for (const auto type : {Europe, NorthAmerica, SouthAmerica, EU_Ports, EU_Pirates, EU_Clouds}) {
        auto& group = holder.Add<game::ObjectsHider>();
        group.Type = type;
        (*groups)[type] = group;
    }
}

void JoinHiderGroups(const PartScene& part) {
    if (!part.row.isInEurope) {
        // A middle at y = -3000 is southern; one at exactly -2600 still goes to North America.
        const bool isSouthern = part.row.asset->_worldPartRect.Center().y < SOUTH_AMERICA_BEGINS;
        return Join(isSouthern ? SouthAmerica : NorthAmerica, part.contents);
    }
    Join(Europe, part.contents);
    for (const auto& port : AllIn<game::Port>(part)) Join(EU_Ports, port->Object());
    for (const auto& pirates : AllIn<game::EnemySpawner>(part)) Join(EU_Pirates, pirates->Object());
    // Lists the visual root, not the object that carries the CloudPack.
    for (const auto& cloud : AllIn<game::CloudPack>(part)) Join(EU_Clouds, cloud->_visualRoot);
}

}  // namespace content
