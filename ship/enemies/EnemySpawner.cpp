/*
 * Shows or hides the enemies below it with the zone's lock, and keeps a respawn timer for each
 * dead one. OnEnemyDied adds the timer, TickTimers runs it, and HandleFinishedCountdown revives
 * the enemy at its end. Time spent disabled is made up in a single tick by Enabled.
 */
#include "ship/enemies/EnemySpawner.h"

#include "core/log/AnalyticEventsSender.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "ship/effects/EnemyDamagedVFXHandler.h"
#include "ship/enemies/EnemyDeathHandler.h"
#include "ship/enemies/EnemyMoveController.h"
#include "ship/health/HealthSystem.h"
#include "ship/units/EnemyUnit.h"

namespace game {

using namespace engine;

void EnemySpawner::Created() {
    OnUnlocked.Add(this, &EnemySpawner::HandleActivateEnemies);
    UnlockableObject::Created();
    enemies = Object().GetAllInChildren<EnemyUnit>();
    for (const Ref<EnemyUnit>& enemy : enemies)
        enemy->EnemyDeathHandler().OnUnitDead.Add(this, &EnemySpawner::OnEnemyDied);
}

void EnemySpawner::Enabled() {
    // A timer with 3 seconds left finishes here after 10 seconds of absence. At the first enabling
    // disableTime is still 0, but there are no timers for the large step to touch.
    TickTimers(float(Time::Now() - disableTime));
}

void EnemySpawner::Destroyed() {
    AnalyticEventsSender::SendKilledEnemiesInfo(Object().Name(), killedCount);
}

void EnemySpawner::OnCloundNotUnlocked() {
    for (const Ref<EnemyUnit>& enemy : enemies) enemy->EnableObjectByScaleTween().DisableObject();
}

void EnemySpawner::HandleActivateEnemies() {
    for (const Ref<EnemyUnit>& enemy : enemies) enemy->EnableObjectByScaleTween().EnableObject();
}

void EnemySpawner::OnEnemyDied(EnemyUnit& enemy) {
    // An enemy already waiting for its respawn is neither timed nor counted again.
    if (std::ranges::count(timers, Ref<EnemyUnit>(enemy), &Respawn::enemy) > 0) return;
    timers.push_back({enemy, CountdownTimer(respawnTime, enemy)});
    // The listener goes on the timer inside the list, whose entries stay in place when others come
    // and go.
    timers.back().timer.OnCountdownFinished.Add(this, &EnemySpawner::HandleFinishedCountdown);
    ++killedCount;
    AnalyticEventsSender::OnEnemyKilled(Object().Name());
}

void EnemySpawner::TickTimers(float seconds) {
    for (Respawn& respawn : timers) respawn.timer.TickTimer(seconds);
    // Removal waits until the loop is over, because the finish event is raised from inside the
    // timer's own tick.
    timers.remove_if([](const Respawn& respawn) { return respawn.timer.RemainigTime() <= 0; });
}

void EnemySpawner::HandleFinishedCountdown(CountdownTimer::Host host) {
    auto* enemy = dynamic_cast<EnemyUnit*>(host.Get());
    if (!enemy) return;
    // Health and damaged parts are restored before EnableObject shows the enemy again.
    enemy->HealthSystem().ResetHealth();
    enemy->EnemyDamagedVFXHandler().ResetObject();
    if (enemy->_enemyMoveController) enemy->EnemyMoveController().ResetPosition();
    if (enemy->_enableObjectByScaleTween) enemy->EnableObjectByScaleTween().EnableObject();
}

}  // namespace game
