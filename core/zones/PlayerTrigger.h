#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class Joystick;
}

namespace game {

class ChangeScaleTween;
class PlayerUnit;

using PlayerEvent = engine::Event<PlayerUnit&>;

/// Tells when the player's ship counts as being in the collider on this object. By default that is only while the
/// stick is released, so that sailing through a zone starts nothing.
class PlayerTrigger : public engine::Component {
public:
    static constexpr std::string_view PLAYER_TAG = "Player";
    /// From this threshold on the ship enters with the stick held; above it only coming and going count.
    static constexpr float ANY_SPEED = 5000;

    // Designer data
    /// Optional. Shows the zone's frame when the sensor is enabled again, and hides it when it is disabled.
    engine::Ref<game::ChangeScaleTween> _frameScaleTween;
    float _speedValueToActivate = 0;
    /// Whether a sensor that is enabled again under the ship may fire at once.
    bool _triggerUnitOnEnable = false;
    bool _playerInputDependent = true;

    PlayerEvent OnTriggerEnterEvent;
    PlayerEvent OnTriggerExitEvent;

    engine::Ref<game::ChangeScaleTween> ChangeScaleTween() const { return _frameScaleTween; }
    bool HasPlayer() const { return _invoked; }

private:
    void Enabled() override;
    void Disabled() override;
    void TriggerEntered(engine::Collider& other) override;
    void TriggerStayed(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;

    engine::Routine AwaitStick();
    /// Whether the contact is the player's, and the sensor has all it needs to judge it.
    bool Senses(engine::Collider& other);
    void SetInside(bool isInside);

    double _enabledTime = 0;
    engine::Ref<PlayerUnit> _player;
    engine::Ref<engine::ui::Joystick> _input;
    bool _checkCanBeTriggered = false;
    bool _canBeTriggered = true;
    bool _invoked = false;
};

}  // namespace game
