/*
 * Connects the scene's stick to the player's ship, whichever of them is ready first. One component
 * waits for the ship and hands it the stick; the other waits until that stick can be read back
 * from the ship, then subscribes to the events that release it.
 */
#include "ship/movement/PlayerInput.h"

#include "engine/ui/Joystick.h"
#include "offers/adverts/AdShower.h"
#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/movement/PlayerMoveController.h"
#include "ship/units/PlayerUnit.h"
#include "world/map/GlobalMapLogic.h"

namespace game {

using namespace engine;

void JoystickInitializer::Started() {
    RunToCompletion([this] { return HandOver(); });
}

Routine JoystickInitializer::HandOver() {
    co_await Until(PlayerUnit::Exists);
    PlayerUnit::Instance->PlayerMoveController()->SetupJoystick(*_joystick);
}

void PlayerInputDisabler::Started() {
    RunToCompletion([this] { return Subscribe(); });
}

Routine PlayerInputDisabler::Subscribe() {
    // An empty reference counts as not ready, so ReleaseStick always has a stick once the
    // subscriptions exist.
    co_await Until(PlayerMoveController::PlayerJoystick);
    joystick = PlayerMoveController::PlayerJoystick();
    AdShower::OnShowAD->Add(this, &PlayerInputDisabler::ReleaseStick);
    GlobalMapLogic::OnStateChange->Add(this, &PlayerInputDisabler::OnMapStateChanged);
    // Scenes may lack the upgrade screen. It is looked up once, so it must exist by now to be
    // heard.
    if (UpgradeSystemUI::Instance)
        UpgradeSystemUI::Instance->OnScreenEnable.Add(this, &PlayerInputDisabler::ReleaseStick);
}

void PlayerInputDisabler::OnMapStateChanged(bool isOpen) {
    // The event also reports closing, which leaves the stick alone.
    if (isOpen) ReleaseStick();
}

void PlayerInputDisabler::ReleaseStick() {
    joystick->Release();
}

}  // namespace game
