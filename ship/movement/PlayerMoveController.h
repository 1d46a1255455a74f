#pragma once

#include "ship/movement/BaseMoveController.h"

namespace engine::ui {
class Joystick;
}

namespace game {

/// Steers by the on-screen stick. It does nothing until it has been handed one.
class PlayerMoveController : public BaseMoveController {
public:
    engine::Ref<engine::ui::Joystick> Joystick() const { return _joystick; }
    bool IsJoystickInitialized() const { return bool(_joystick); }
    /// The stick of the player's ship; empty until there is a ship and it has one.
    static engine::Ref<engine::ui::Joystick> PlayerJoystick();

    void SetupJoystick(engine::ui::Joystick& joystick);
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }

private:
    void Frame() override;
    float GetWeight() const override;
    int GetLength() const override;
    bool CanMove() const override;
    engine::Vec3 GetDirection() override;

    engine::Ref<engine::ui::Joystick> _joystick;
};

}  // namespace game
