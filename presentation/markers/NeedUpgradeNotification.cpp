/*
 * Shows a notice when the player enters the trigger with too low a length level, and hides it when
 * the player leaves. The flag pairs the two, so leaving without a shown notice does nothing.
 */
#include "presentation/markers/NeedUpgradeNotification.h"

#include "core/zones/PlayerTrigger.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "ship/units/PlayerUnit.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

void NeedUpgradeNotification::Created() {
    _playerTrigger->OnTriggerEnterEvent.Add(this, &NeedUpgradeNotification::OnPlayerEnter);
    _playerTrigger->OnTriggerExitEvent.Add(this, &NeedUpgradeNotification::OnPlayerLeave);
}

void NeedUpgradeNotification::OnPlayerEnter(PlayerUnit& unit) {
    const UpgradeSystem& upgrades = unit.UpgradeSystem();
    // With an unlock level of 3, a ship at level 2 gets the notice and one at level 3 does not.
    if (_isEnabled || upgrades.LengthLevel() >= upgrades.SpecialCargoUnlockLevel()) return;
    Log::Info("Enabling notification");
    _scaleTween->EnableObject();
    _isEnabled = true;
}

void NeedUpgradeNotification::OnPlayerLeave() {
    if (!_isEnabled) return;
    Log::Info("Disabling notification");
    _scaleTween->DisableObject();
    _isEnabled = false;
}

}  // namespace game
