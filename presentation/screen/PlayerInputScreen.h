#pragma once

#include "engine/scene/Singleton.h"

namespace game {

/// Keeps every touch from the game while an advert plays.
class PlayerInputScreen : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SceneObject> _inputScreen;

    static inline engine::Singleton<PlayerInputScreen> Instance;

    void SetScreenState(bool isEnabled) { _inputScreen->SetActive(isEnabled); }

private:
    void Created() override { Instance.Claim(*this); }
};

}  // namespace game
