/*
 * Turns battle, teleport and revival signals into requests for the interface. The safe-zone flag,
 * updated by teleports and revivals, decides whether the button events are raised; closing the
 * upgrade menu depends only on whether it is open.
 */
#include "presentation/upgrades/UIEventHandler.h"

#include "presentation/upgrades/UpgradeSystemUI.h"
#include "ship/battle/BattleStateController.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/PlayerUnit.h"
#include "world/portals/PortalLogic.h"

namespace game {

void UIEventHandler::Started() {
    PortalLogic::onTeleported->Add(this, [this](bool isSafe) { isInSafeZone = isSafe; });
    BattleStateController::onStartBattle->Add(this, &UIEventHandler::OnBattleChanged);
    player = *PlayerUnit::Instance;
    player->HealthSystem().OnRevived.Add(this, &UIEventHandler::OnRevived);
}

void UIEventHandler::OnBattleChanged(bool hasStarted) {
    if (!hasStarted) return EnableButtonsAfterBattle();
    DiscardUpgradeMenu();
    DisableButtonsBeforeBattle();
}

void UIEventHandler::OnRevived() {
    // Must precede the call below, whose check would otherwise drop the event for a player revived
    // after leaving the safe zone.
    isInSafeZone = true;
    EnableButtonsAfterBattle();
}

void UIEventHandler::EnableButtonsAfterBattle() {
    if (isInSafeZone) OnEnableButtonsAfterBattle.Raise();
}

void UIEventHandler::DisableButtonsBeforeBattle() {
    if (isInSafeZone) OnDiscardButtonsOnBattle.Raise();
}

void UIEventHandler::DiscardUpgradeMenu() {
    if (system->IsEnable()) OnDiscardUpgradeMenu.Raise();
}

}  // namespace game
