/*
 * Builds a map label for each city provider. A provider collects its cloud, port and zones from
 * the scene as it is created, waits in a routine until the label can be made, then hands them over
 * with its own position and rotation to the manager, which fills a new label.
 */
#include "world/map/GlobalMapCitiesManager.h"

#include "core/ports/Port.h"
#include "core/ports/PortZone.h"
#include "world/clouds/CloudPack.h"
#include "world/map/GlobalMapCityView.h"

namespace game {

using namespace engine;

void GlobalMapCitiesManager::SetCity(Ref<CloudPack> cloud, const Port& port, const std::vector<Ref<PortZone>>& zones,
                                     bool useRightFarPanel, Vec3 position, Quat rotation) {
    GlobalMapCityView& label = cityTemplate.Instantiate(Object());
    label.SetCityName(port);
    label.SpawnContainersInfo(zones);
    label.SetLeftRightFarPanel(useRightFarPanel);
    // Must come after SetCityName, whose text SetParent uses to name the views.
    label.SetParent(*nearCanvas, *farCanvas, position, rotation);
    label.SetCloud(cloud);
}

void GlobalMapCityProvider::Created() {
    cloud = Object().GetInParents<CloudPack>();
    port = Object().GetInParents<Port>();
    zones = port->Object().GetAllInChildren<PortZone>();
}

void GlobalMapCityProvider::Started() {
    RunToCompletion([this] { return AskForLabel(); });
}

Routine GlobalMapCityProvider::AskForLabel() {
    // SetCloud checks whether the cloud is unlocked, so the cloud has to be initialized by then. A
    // port without a cloud waits for the manager alone.
    co_await Until([this] { return GlobalMapCitiesManager::Instance && (!cloud || cloud->IsInitialized()); });
    GlobalMapCitiesManager::Instance->SetCity(cloud, *port, zones, useRightFarPanel, Object().Position(),
                                              Object().Rotation());
}

}  // namespace game
