#pragma once

#include "core/levels/UpgradableObject.h"

namespace game {

class Port;
class PortZone;

/// One trade zone's settings at one level.
struct PortZoneUpgrade {
    engine::Ref<PortZone> _currentZone;
    engine::Int3 _containerCounts{0};
    /// Read for buy zones only.
    float _containersRespawnTime = 0;
    int _containersCost = 0;

    PortZone& CurrentZone() const { return *_currentZone; }
    engine::Int3 ContainerCounts() const { return _containerCounts; }
    float ContainersRespawnTime() const { return _containersRespawnTime; }
    int ContainersCost() const { return _containersCost; }
};

struct PortUpgradeLevel : UpgradeLevelBase {
    std::vector<PortZoneUpgrade> _zonesUpgrades;

    const std::vector<PortZoneUpgrade>& PortZonesUpgradesData() const { return _zonesUpgrades; }
};

/// A port's levels. The zones have their settings from the start; the next level can be paid for once the port is
/// unlocked and built.
class PortUpgradeSystem : public UpgradableWithLevels<PortUpgradeLevel> {
public:
    // Designer data
    engine::Ref<Port> _currentPort;

    Port& TargetPort() const { return *_currentPort; }
    void EnableUpgradeSystem() override { InitializeCurrentLevel(); }

private:
    void Started() override;
    void ApplyCurrentLevelParameters() override { InitializeCurrentLevel(); }
    void InitializeLevel(const UpgradeLevelBase& upgradeLvl, Price nextLvlPrice) override;
    engine::Routine AwaitPort();
    bool IsPortOpen() const;
};

}  // namespace game
