/*
 * Counts taps through stages that alternate between two spots, and shows the panel after the last
 * stage.
 */
#include "presentation/debug/DebugModeActivator.h"

namespace game {

void DebugModeActivator::SetScreenState(bool isShown) {
    if (_debugScreenObject) _debugScreenObject->SetActive(isShown);
}

void DebugModeActivator::AddTap(int spot) {
    // With counts of 3 and 2, three taps on spot 0 and then two on spot 1 open the panel.
    if (_currentTapStage % 2 != spot) return ResetActivator();
    if (++_currentTapCount < _tapCounts.at(std::size_t(_currentTapStage))) return;
    _currentTapCount = 0;
    if (++_currentTapStage < std::ssize(_tapCounts)) return;
    ResetActivator();
    SetScreenState(true);
}

}  // namespace game
