/*
 * Looks for a cloud pack among the parents and turns its state into an unlocked flag and an event;
 * without a pack the flag is set at once and nothing is raised.
 */
#include "core/unlock/UnlockableObject.h"

#include "world/clouds/CloudPack.h"

namespace game {

void UnlockableObject::Created() {
    _clouds = Object().GetInParents<CloudPack>();
    if (!_clouds) {
        _isUnlockedByCloud = true;
        return;
    }
    _clouds->OnCloudInitialized.Add(this, &UnlockableObject::OnCloudInitialized);
    // Initialization from before this subscription would go unheard, so Started replays it.
    _missedCloudInitialization = _clouds->IsInitialized();
}

void UnlockableObject::Started() {
    if (_missedCloudInitialization) OnCloudInitialized();
}

void UnlockableObject::OnCloudInitialized() {
    if (_clouds->IsUnlocked()) {
        OnCloudUnlocked(*_clouds);
        return;
    }
    _clouds->OnUnlocked.Add(this, &UnlockableObject::OnCloudUnlocked);
    OnCloundNotUnlocked();
}

void UnlockableObject::OnCloudUnlocked(CloudPack&) {
    _isUnlockedByCloud = true;
    OnUnlocked.Raise();
}

}  // namespace game
