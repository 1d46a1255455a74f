/*
 * Supplies the base steering with the stick's direction and the load and length of the player's
 * ship. Frames are skipped until SetupJoystick has been called, so speed, heading and heel stay as
 * they are until then.
 */
#include "ship/movement/PlayerMoveController.h"

#include "engine/ui/Joystick.h"
#include "ship/hull/ShipWeightHandler.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

Ref<ui::Joystick> PlayerMoveController::PlayerJoystick() {
    const auto controller = PlayerUnit::Instance ? PlayerUnit::Instance->PlayerMoveController() : nullptr;
    return controller ? controller->Joystick() : nullptr;
}

void PlayerMoveController::SetupJoystick(ui::Joystick& joystick) {
    _joystick = joystick;
}

void PlayerMoveController::Frame() {
    // GetDirection dereferences the stick without a check and relies on this one.
    if (_joystick) BaseMoveController::Frame();
}

float PlayerMoveController::GetWeight() const {
    const PlayerUnit* player = PlayerUnit::Instance.Get();
    // Without a ship or a weight handler, the load counts as full.
    return player && player->_shipWeightHandler ? player->ShipWeightHandler().CurrentRelativeWeight() : 1;
}

int PlayerMoveController::GetLength() const {
    const PlayerUnit* player = PlayerUnit::Instance.Get();
    return player && player->_upgradeSystem ? player->UpgradeSystem().LengthLevel() : 1;
}

bool PlayerMoveController::CanMove() const {
    // A released stick or a false canMove sets the target speed to 0, so the ship eases to a stop
    // and no longer turns.
    return _joystick && _joystick->IsPressed() && canMove;
}

Vec3 PlayerMoveController::GetDirection() {
    return AtHeight(_joystick->Direction());
}

}  // namespace game
