/*
 * Turns raw collider contacts into one inside state and raises an event when it changes.
 * TriggerEntered screens out contacts just after a re-enable, Senses checks the tag and looks up
 * the ship, and TriggerStayed judges the contact again while it lasts, by stick or by speed.
 */
#include "core/zones/PlayerTrigger.h"

#include "core/startup/GameStateController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "presentation/tweens/ScaleTweens.h"
#include "ship/movement/PlayerMoveController.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {

/// A contact this soon after being enabled again is with a ship that was already there.
constexpr float REARM_SECONDS = 0.15f;

}  // namespace

void PlayerTrigger::Enabled() {
    // False until the first Disabled, so the first enabling leaves _canBeTriggered true and plays
    // no tween.
    if (_checkCanBeTriggered) {
        _enabledTime = Time::RealNow();
        _canBeTriggered = _triggerUnitOnEnable;
        if (_frameScaleTween) _frameScaleTween->Execute(true);
    }
    if (!_input) Run(AwaitStick());
}

void PlayerTrigger::Disabled() {
    _checkCanBeTriggered = true;
    if (_frameScaleTween) _frameScaleTween->Execute(false);
}

Routine PlayerTrigger::AwaitStick() {
    co_await Until(
        [] { return GameStateController::IsGameLoadCompletedFully() && PlayerMoveController::PlayerJoystick(); });
    _input = PlayerMoveController::PlayerJoystick();
}

void PlayerTrigger::TriggerEntered(Collider& other) {
    // With _canBeTriggered false, a contact 0.1 s after enabling is dropped and TriggerStayed
    // ignores it too; one at 0.2 s counts as an arrival.
    if (!_canBeTriggered && Time::RealNow() - _enabledTime <= REARM_SECONDS) return;
    _canBeTriggered = true;
    if (!Senses(other)) return;
    const bool isSailingThrough = _playerInputDependent && _input->IsPressed() && _speedValueToActivate < ANY_SPEED;
    if (!isSailingThrough) SetInside(true);
}

void PlayerTrigger::TriggerStayed(Collider& other) {
    if (_speedValueToActivate > ANY_SPEED || !_canBeTriggered || !Senses(other)) return;
    if (_playerInputDependent) {
        // Pressing the stick inside the zone raises the exit and releasing it the entry again, so
        // one contact can give several pairs.
        SetInside(!_input->IsPressed());
    } else if (_player->MoveController().CurrentSpeed() <= _speedValueToActivate) {
        SetInside(true);
    }
}

void PlayerTrigger::TriggerExited(Collider& other) {
    if (!_invoked || !Senses(other)) return;
    SetInside(false);
    _canBeTriggered = true;
}

bool PlayerTrigger::Senses(Collider& other) {
    if ((_playerInputDependent && !_input) || !other.HasTag(PLAYER_TAG)) return false;
    if (!_player) _player = other.Object().Get<PlayerUnit>();
    return true;
}

void PlayerTrigger::SetInside(bool isInside) {
    // Repeated calls from TriggerStayed raise nothing, as only a change gets past the exchange.
    if (std::exchange(_invoked, isInside) == isInside) return;
    (isInside ? OnTriggerEnterEvent : OnTriggerExitEvent).Raise(*_player);
}

}  // namespace game
