#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Opens the developer panel after a sequence of taps on two hidden spots. A tap on the wrong spot starts it over.
class DebugModeActivator : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SceneObject> _debugScreenObject;
    /// The taps of each stage, at least one stage. Even stages are on the first spot, odd ones on the second.
    std::vector<int> _tapCounts;

    void AddTapOnFirstPoint() { AddTap(0); }
    void AddTapOnSecondPoint() { AddTap(1); }
    void ResetActivator() { _currentTapStage = _currentTapCount = 0; }
    void SetScreenState(bool isShown);

private:
    void Created() override { SetScreenState(false); }
    void AddTap(int spot);

    int _currentTapStage = 0;
    int _currentTapCount = 0;
};

}  // namespace game
