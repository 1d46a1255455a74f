#pragma once

#include "core/levels/UpgradableObject.h"

namespace game {

/// Shows one more object for each level of the upgradable on its object, which must be added before it.
class ObjectsByLevel : public engine::Component {
public:
    // Designer data
    /// Each is shown from the level of its index on.
    std::vector<engine::Ref<engine::SceneObject>> _objects;

private:
    void Created() override {
        _upgradable = Object().Require<UpgradableObject>();
        _upgradable->OnLevelUpgraded.Add(this, &ObjectsByLevel::Refresh);
        Refresh();
    }
    void Refresh() {
        for (int level = 0; const auto& object : _objects)
            object->SetActive(level++ <= _upgradable->CurrentLevelIndex());
    }

    engine::Ref<UpgradableObject> _upgradable;
};

}  // namespace game
