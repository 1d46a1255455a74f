#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Tells the player that the hold is too full for an offered delivery. The text hides itself again.
class NotEnoughSpaceView : public engine::Component {
public:
    void Show() { text->SetActive(true); }

private:
    void Started() override;

    engine::Ref<engine::SceneObject> text;
};

}  // namespace game
