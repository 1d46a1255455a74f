#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class PlayerUnit;
class UpgradeSystemUI;

/// Clears the screen for a battle: closes the upgrade screen, and takes buttons away until the battle is over.
/// Outside the safe zone it leaves the buttons to whoever has taken them away.
class UIEventHandler : public engine::Component {
public:
    // Designer data
    engine::Ref<UpgradeSystemUI> system;
    bool isInSafeZone = true;

    engine::Event<> OnDiscardUpgradeMenu;
    engine::Event<> OnDiscardButtonsOnBattle;
    engine::Event<> OnEnableButtonsAfterBattle;

    void EnableButtonsAfterBattle();
    void DisableButtonsBeforeBattle();
    void DiscardUpgradeMenu();

private:
    void Started() override;
    void OnBattleChanged(bool hasStarted);
    void OnRevived();

    engine::Ref<PlayerUnit> player;
};

}  // namespace game
