/*
 * Applies a port's upgrade levels to its trade zones, and waits for the port to open before it
 * starts upgrades. Started runs AwaitPort, which hides the resource loader and checks IsPortOpen
 * until it holds, then initialises the current level.
 */
#include "core/ports/PortUpgradeSystem.h"

#include "core/loaders/MultipleResourcesLoader.h"
#include "core/ports/Port.h"
#include "core/ports/PortBuyZone.h"
#include "world/clouds/CloudPack.h"
#include "world/clouds/CloudsSaver.h"

namespace game {

using namespace engine;

void PortUpgradeSystem::Started() {
    RunToCompletion([this] { return AwaitPort(); });
}

Routine PortUpgradeSystem::AwaitPort() {
    _resourceLoader->Object().SetActive(false);
    co_await Until([this] { return IsPortOpen(); });
    EnableUpgradeSystem();
}

bool PortUpgradeSystem::IsPortOpen() const {
    const Port& port = *_currentPort;
    if (!port.IsUnlockedByCloud()) return false;
    if (const Ref<CloudPack> cloud = port.Clouds()) {
        if (!cloud->CurrentSaver() || !cloud->CurrentSaver()->IsInitialized()) return false;
    }
    // The built flag counts only once the build logic is initialised; a port with nothing to build
    // passes here.
    return !port.HasBuildableObjectComponent() || (port.IsBuildLogicInitialized() && port.IsBuilded());
}

void PortUpgradeSystem::InitializeLevel(const UpgradeLevelBase& upgradeLvl, Price nextLvlPrice) {
    UpgradableObject::InitializeLevel(upgradeLvl, std::move(nextLvlPrice));
    for (const PortZoneUpgrade& upgrade : static_cast<const PortUpgradeLevel&>(upgradeLvl).PortZonesUpgradesData()) {
        PortZone& zone = upgrade.CurrentZone();
        // A zone switched off at this moment keeps the cost and counts it had.
        if (!zone.Object().IsActiveSelf()) continue;
        zone.SetParameters(upgrade.ContainersCost(), upgrade.ContainerCounts());
        if (auto* buyZone = dynamic_cast<PortBuyZone*>(&zone))
            buyZone->ChangeRespawnTime(upgrade.ContainersRespawnTime());
    }
}

}  // namespace game
