#include "core/levels/UpgradableCity.h"

namespace game {

using namespace engine;

void UpgradableCity::Created() {
    _upgradables = Object().GetAllInChildren<UpgradableObject>(Search::IncludeInactive);
    std::erase(_upgradables, Ref<UpgradableObject>(this));
    UpgradableWithLevels::Created();
}

UpgradableObjectData* UpgradableCity::LoadData() {
    UpgradableObjectData* record = UpgradableWithLevels::LoadData();
    // The earlier levels come first and the current one follows, in the order in which they were played.
    for (int level = 0; level < _currentLevel; ++level) SwitchObjects(_levelsData[level]);
    return record;
}

void UpgradableCity::ApplyCurrentLevelParameters() {
    InitializeCurrentLevel();
    SwitchObjects(CurrentLevelData());
}

void UpgradableCity::SwitchObjects(const UpgradableCityLevel& level) {
    for (const Ref<SceneObject>& object : level.ObjectsToEnable()) {
        object->SetActive(true);
        const Ref<UpgradableObject> member = object->Get<UpgradableObject>();
        if (member && std::ranges::count(_upgradables, member) == 0) _upgradables.push_back(member);
    }
    for (const Ref<SceneObject>& object : level.ObjectsToDisable()) {
        object->SetActive(false);
        std::erase(_upgradables, Ref<UpgradableObject>(object->Get<UpgradableObject>()));
    }
}

bool UpgradableCity::GoNextLevel() {
    if (IsMaxLevelAchieved()) return false;
    ++_currentLevel;
    for (const Ref<UpgradableObject>& member : _upgradables) {
        if (!member->Object().IsActiveSelf()) continue;
        member->ForceUpgrade();
        // The city's level is saved at once, and a crash must not keep it without the levels that it gave.
        member->Save();
    }
    EnterNewLevel();
    return true;
}

}  // namespace game
