/*
 * Opens and closes the upgrade screen, switching camera, cargo lock and world markers together so
 * that they match the open flag. A set-up routine first waits for the game, the player and the
 * camera, then connects the buttons to the player's upgrades and money. Opening is refused until
 * that routine has ended.
 */
#include "presentation/upgrades/UpgradeSystemUI.h"

#include "core/cargo/ContainersManager.h"
#include "core/currency/CurrencyHolder.h"
#include "core/startup/GameStateController.h"
#include "presentation/camera/CameraController.h"
#include "presentation/markers/WorldUIHandler.h"
#include "presentation/upgrades/UpgradeButton.h"
#include "ship/camera/PlayerCameraController.h"
#include "ship/movement/PlayerMoveController.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

void UpgradeSystemUI::Started() {
    RunToCompletion([this] { return SetUp(); });
}

Routine UpgradeSystemUI::SetUp() {
    co_await Until([] {
        return GameStateController::IsGameLoadCompletedFully() && PlayerUnit::Exists() && CameraController::Instance;
    });
    _playerUnit = *PlayerUnit::Instance;
    _cameraController = *CameraController::Instance;
    _playerMoneyHolder = _playerUnit->MoneyHolder();
    _playerMoveController = _playerUnit->PlayerMoveController();
    _playerUpgradeSystem = _playerUnit->UpgradeSystem();
    // The rows read levels and costs as soon as they are set up, so the upgrade system has to be
    // ready first.
    co_await Until([this] { return _playerUpgradeSystem->IsInitialized(); });

    for (const auto& button : _upgradeButtons) {
        button->SetupButton(*_playerUpgradeSystem, *_playerMoneyHolder);
        button->OnButtonPressed.Add(this, [this](Upgrade utype) { _playerUpgradeSystem->UpgradeStat(utype, false); });
    }
    // Closing it once puts the view, the hold and the markers into the state of play.
    _enabled = true;
    DisableScreen();
    // Despite its name, this flag marks the set-up as finished. It is set after the closing call,
    // so listeners to that first close still read `IsInit()` as false.
    _isInitializing = true;
}

void UpgradeSystemUI::EnableScreen() {
    // A second call while open does nothing, so the event is raised once per opening.
    if (_enabled || !_isInitializing) return;

    _enabled = true;
    _playerMoveController->StopMoving();
    _cameraController->EnableCamera(CameraType::UpgradeCamera);
    _playerUnit->ContainerManager().Locked = true;
    WorldUIHandler::SetUIState(false);
    OnScreenEnable.Raise();
}

void UpgradeSystemUI::DisableScreen() {
    // Clears the flag before anything else, so a listener that closes the screen again returns
    // here at once.
    if (!std::exchange(_enabled, false)) return;

    _playerUnit->CameraController().EnableWorldCamera();
    _playerUnit->ContainerManager().Locked = false;
    WorldUIHandler::SetUIState(true);
    OnScreenDisable.Raise();
}

}  // namespace game
