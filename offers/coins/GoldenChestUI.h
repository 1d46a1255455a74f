#pragma once

#include <string>

#include "presentation/markers/WorldUIPointer.h"

namespace engine::ui {
class Text;
}

namespace game {

class ChangeScaleTween;
class GoldenChestLogic;
class PlayerTrigger;

/// The video button over an open golden chest.
class GoldenChestButtonUI : public WorldUIPointer {
public:
    // Designer data
    engine::Ref<engine::ui::Text> _buttonText;
    std::string _coinCode;

    engine::Ref<GoldenChestLogic> ChestLogic;

    /// The target is the chest.
    void SetupPointer(engine::Component& target, engine::Rect screenRect, engine::Camera& mainCamera,
                      engine::SceneObject& playerTransform, float drawDistance, float disableOffset) override;
    void AfterFrame() override;
    void OnButtonPressed();

private:
    void OnChestCointCountChanged();
};

/// The amount over a golden chest, which makes way for the button while the ship is alongside.
class GoldenChestWorldUI : public engine::Component {
public:
    // Designer data
    engine::Ref<GoldenChestLogic> _chestLogic;
    engine::Ref<PlayerTrigger> _playerTrigger;
    engine::Ref<engine::ui::Text> _coinsText;
    engine::Ref<ChangeScaleTween> _scaleTween;

private:
    void Started() override;
    void ShowCoins();
};

}  // namespace game
