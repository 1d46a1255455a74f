/*
 * Joins two conditions that may come true in either order, the cloud being unlocked and the object
 * being built, and calls a hook when the later one arrives. Separate hooks tell a fresh completion
 * from one restored at load.
 */
#include "core/unlock/UnlockableBuildableObject.h"

namespace game {

void UnlockableBuildableObject::Started() {
    // Without a buildable component the object counts as built from the start.
    if (!_hasBuildableObjectComponent) OnBuildedAtLoad();
    UnlockableObject::Started();
}

void UnlockableBuildableObject::OnCloudUnlocked(CloudPack& pack) {
    UnlockableObject::OnCloudUnlocked(pack);
    if (!_hasBuildableObjectComponent) {
        OnUnlockedAndBuilded();
    } else if (_isBuilded) {
        OnUnlockedAndBuildedBySave();
    }
}

void UnlockableBuildableObject::OnBuilded() {
    _isBuilded = true;
    if (IsUnlockedByCloud()) OnUnlockedAndBuilded();
    OnBuildingCompleted.Raise();
}

void UnlockableBuildableObject::OnBuildedAtLoad() {
    _isBuilded = true;
    if (IsUnlockedByCloud()) OnUnlockedAndBuildedBySave();
    OnBuildingCompleted.Raise();
    _isBuildLogicInitialized = true;
}

void UnlockableBuildableObject::OnBuildingNotCompeltedAtLoad() {
    _isBuilded = false;
    _isBuildLogicInitialized = true;
}

}  // namespace game
