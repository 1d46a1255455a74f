#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class Joystick;
}

namespace game {

/// Hands the screen's stick to the player's ship, once there is one.
class JoystickInitializer : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Joystick> _joystick;

private:
    void Started() override;
    engine::Routine HandOver();
};

/// Lets go of the stick when an advert, the upgrade screen or the global map opens.
class PlayerInputDisabler : public engine::Component {
private:
    void Started() override;
    engine::Routine Subscribe();
    void OnMapStateChanged(bool isOpen);
    void ReleaseStick();

    engine::Ref<engine::ui::Joystick> joystick;
};

/// Tells other components which stick the scene has.
class PlayerInputHandler : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Joystick> _inputJoy;

    engine::ui::Joystick& InputJoy() const { return *_inputJoy; }
};

}  // namespace game
