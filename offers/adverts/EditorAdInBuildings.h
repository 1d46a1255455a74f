#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"

namespace game {

/// A developer's switch for the interstitials that ports and building sites ask for.
class EditorAdInBuildings : public engine::Component {
public:
    static constexpr const char* ENABLE_KEY = "EnableEditorAdInBuildings";

    static bool ShowAdInEditor() { return engine::Preferences::GetInt(ENABLE_KEY, 1) == 1; }
    /// The switch counts only in the editor.
    static bool AllowsAd() { return !engine::Application->isEditor || ShowAdInEditor(); }
};

}  // namespace game
