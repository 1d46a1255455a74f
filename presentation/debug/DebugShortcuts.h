#pragma once

#include <vector>

#include "engine/ui/Dropdown.h"

namespace game {

class SavePosition;
class TutorialLogic;

/// Puts the ship at the save point of any port.
class DebugTeleporter : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Dropdown> _dropdown;

    void TeleportToSelectedPoint();

private:
    void Started() override;
    engine::Routine ListPorts();

    engine::Ref<engine::SceneObject> _playerRootTransform;
    std::vector<engine::Ref<SavePosition>> _positions;
};

/// Completes the tutorial and clears its arrow.
class DebugTutorialDisabler : public engine::Component {
public:
    // Designer data
    /// Looked for when not set.
    engine::Ref<TutorialLogic> _tutorialLogic;

    void DisableTutorial();
};

/// Opens every cloud, without effects.
class DebugWorldUnlocker : public engine::Component {
public:
    void UnlockWorld();
};

}  // namespace game
