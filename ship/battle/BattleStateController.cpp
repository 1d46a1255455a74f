/*
 * Merges the states of several guns into one battle state and reports only its changes, both
 * through the instance's events and through a shared one that listeners elsewhere can relay.
 */
#include "ship/battle/BattleStateController.h"

#include "offers/adverts/AdShower.h"
#include "ship/battle/SalvoGun.h"

namespace game {

using namespace engine;

void BattleStateController::Created() {
    for (const Ref<SalvoGun>& gun : _guns) {
        gun->OnStartBattle.Add(this, &BattleStateController::CheckBattle);
        gun->OnStopBattle.Add(this, &BattleStateController::CheckBattle);
    }
}

void BattleStateController::CheckBattle() {
    const bool isFighting = std::ranges::any_of(_guns, [](const Ref<SalvoGun>& gun) { return gun->IsInBattle(); });
    // When a second gun joins, the result stays true and nothing happens. The advert lock
    // therefore goes up once per battle and down once at its end.
    if (isFighting == _inBattle) return;

    if (isFighting) {
        AdShower::IncrementLockCounter(1);
        OnStartBattle.Raise();
    } else {
        AdShower::DecrementLockCounter(1);
        OnStopBattle.Raise();
    }
    onStartBattle->Raise(isFighting);
    _inBattle = isFighting;
}

void BattleStateListener::Started() {
    BattleStateController::onStartBattle->Add(
        this, [this](bool hasBegun) { (hasBegun ? onStartBattle : onStopBattle).Raise(); });
}

}  // namespace game
