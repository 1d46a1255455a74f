#pragma once

#include <string>

#include "presentation/markers/WorldUIPointer.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class NoMoneyBoxLogic;

/// The video button over an open box of coins.
class NoMoneyBoxButtonUI : public WorldUIPointer {
public:
    // Designer data
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Text> buttonText;
    std::string coinCode;

    engine::Ref<NoMoneyBoxLogic> BoxLogic;

    /// The target is the box.
    void SetupPointer(engine::Component& target, engine::Rect screenRect, engine::Camera& mainCamera,
                      engine::SceneObject& playerTransform, float drawDistance, float disableOffset) override;
    void AfterFrame() override;

private:
    void Started() override;
    void OnButtonPressed();
};

}  // namespace game
