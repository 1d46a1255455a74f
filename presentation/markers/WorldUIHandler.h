#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace game {

/// The switch for all interface objects that stand in the world.
class WorldUIHandler {
public:
    static inline engine::RunLocal<engine::Event<bool>> OnUiStateChanged;

    /// False until the first switch.
    static bool IsVisible() { return *_isVisible; }
    static void SetUIState(bool isEnabled) {
        *_isVisible = isEnabled;
        OnUiStateChanged->Raise(isEnabled);
    }

private:
    static inline engine::RunLocal<bool> _isVisible;
};

/// Its object follows the WorldUIHandler's switch, so nothing else should switch that object.
class WorldUIObject : public engine::Component {
    void Created() override {
        WorldUIHandler::OnUiStateChanged->Add(this, [this](bool isEnabled) { Object().SetActive(isEnabled); });
    }
};

}  // namespace game
