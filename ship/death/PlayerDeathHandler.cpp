/*
 * Takes the ship out of play at its death, leaves a wreck in its place and brings the ship back
 * after a delay. OnDeath does the first two at once; Revive restores health, darkens the screen,
 * moves the ship and puts it back in play.
 */
#include "ship/death/PlayerDeathHandler.h"

#include "presentation/screen/BlackScreeenBehaviour.h"
#include "ship/battle/SalvoGun.h"
#include "ship/battle/TrigerBattle.h"
#include "ship/death/PlayerDeathAnimation.h"
#include "ship/death/PlayerPositionLoader.h"
#include "ship/health/HealthSystem.h"
#include "ship/movement/BaseMoveController.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

namespace {

/// Seconds that the screen needs to go black.
constexpr float BLACKOUT = 0.25f;

}  // namespace

void PlayerDeathHandler::Created() {
    _playerUnit->HealthSystem().OnDeath.Add(this, &PlayerDeathHandler::OnDeath);
}

void PlayerDeathHandler::OnDeath() {
    SetAfloat(false);
    LeaveWreck();
    if (!_reviveRoutine) _reviveRoutine = Run(Revive());
}

void PlayerDeathHandler::LeaveWreck() {
    SceneObject& wreck = _deathAnimation->Object();
    _deathAnimation->ResetAnimation();
    // Being a child for a moment gives the wreck the ship's place and heading, 9.5 units up. It is
    // then detached, so that it stays behind when the ship is moved.
    wreck.SetParent(&_playerUnit->Object());
    wreck.SetLocalPosition(UP * PlayerDeathAnimation::PIVOT_HEIGHT).SetLocalRotation(NO_ROTATION);
    wreck.SetParent(nullptr);
    _deathAnimation->PlayAnimation();
}

Routine PlayerDeathHandler::Revive() {
    co_await Seconds(_reviveDelay);
    _playerUnit->HealthSystem().ResetHealth();
    BlackScreeenBehaviour::ShowBlackScreen();

    // The move waits for the dark, so the jump is not seen.
    co_await Seconds(BLACKOUT);
    _playerPositionLoader->LoadPosition(true);
    // Comes after the move, because switching the battle trigger on makes it look for enemies
    // where the ship is then.
    SetAfloat(true);
    _playerUnit->HealthSystem().OnRevived.Raise();
    _reviveRoutine = {};
}

void PlayerDeathHandler::SetAfloat(bool isAfloat) {
    _modelRoot->SetActive(isAfloat);
    _playerUnit->MoveController().SetCanMove(isAfloat);
    _playerUnit->PlayerGun().BattleTrigger().Object().SetActive(isAfloat);
}

}  // namespace game
