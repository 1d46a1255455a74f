/*
 * Counts resources toward a target and unlocks when LoadResource or CheckUnlocked finds it
 * reached.
 */
#include "core/loaders/ResourceLoader.h"

namespace game {

void ResourceLoader::SetTargetCount(int count) {
    _targetCount = count;
    OnresourcesCountChanged.Raise();
}

void ResourceLoader::SetCurrentCount(int currentCount) {
    _currentCount = currentCount;
    OnresourcesCountChanged.Raise();
}

void ResourceLoader::LoadResource(int count) {
    if (_isUnlocked) return;
    SetCurrentCount(_currentCount + count);
    CheckUnlocked();
}

bool ResourceLoader::CheckUnlocked() {
    if (_isUnlocked || !IsFilled()) return false;
    // Set before the event, so a handler that calls LoadResource again changes nothing.
    _isUnlocked = true;
    OnResourcesLoaded.Raise();
    return true;
}

}  // namespace game
