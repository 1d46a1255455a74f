#pragma once

#include "core/levels/UpgradableObject.h"

namespace game {

/// What changes in a city when it reaches a level.
struct UpgradableCityLevel : UpgradeLevelBase {
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    Objects _objectsToEnable;
    Objects _objectToDisable;

    const Objects& ObjectsToEnable() const { return _objectsToEnable; }
    const Objects& ObjectsToDisable() const { return _objectToDisable; }
};

/// A city whose levels bring new quarters, and each raise everything upgradable in it by a level for free.
class UpgradableCity : public UpgradableWithLevels<UpgradableCityLevel> {
public:
    bool GoNextLevel() override;

private:
    void Created() override;
    void Started() override { OnUpgradeSystemEnabled.Raise(); }
    UpgradableObjectData* LoadData() override;
    void ApplyCurrentLevelParameters() override;
    void SwitchObjects(const UpgradableCityLevel& level);

    std::vector<engine::Ref<UpgradableObject>> _upgradables;
};

}  // namespace game
