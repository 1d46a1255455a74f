#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A counter toward a target that announces, once, that it got there. It also carries the timing of its pay zone.
class ResourceLoader : public engine::Component {
public:
    // Designer data
    float _delayBeforeStart = 0;
    float _getResourceDelay = 0.1f;
    int _targetCount = 0;
    int _currentCount = 0;

    engine::Event<> OnresourcesCountChanged;
    engine::Event<> OnResourcesLoaded;

    float DelayBeforeStart() const { return _delayBeforeStart; }
    float ResourceGetDelay() const { return _getResourceDelay; }
    int TargetCount() const { return _targetCount; }
    int CurrentCount() const { return _currentCount; }
    int CountToFillLoader() const { return _targetCount - _currentCount; }
    bool IsFilled() const { return _currentCount >= _targetCount; }
    bool IsUnlocked() const { return _isUnlocked; }

    /// Neither setter unlocks the loader.
    void SetTargetCount(int count);
    void SetCurrentCount(int currentCount);
    void LoadResource(int count);
    /// True when this call unlocked it.
    bool CheckUnlocked();

private:
    bool _isUnlocked = false;
};

}  // namespace game
