#pragma once

#include <list>
#include <vector>

#include "core/unlock/UnlockableObject.h"
#include "ship/enemies/CountdownTimer.h"

namespace game {

class EnemyUnit;

/// A pirate zone. It hides the enemies below it until its cloud is open, and brings each back after its death.
class EnemySpawner : public UnlockableObject {
public:
    // Designer data
    float respawnTime = 5;

    const std::vector<engine::Ref<EnemyUnit>>& Enemies() const { return enemies; }
    int KilledCount() const { return killedCount; }

private:
    struct Respawn {
        engine::Ref<EnemyUnit> enemy;
        CountdownTimer timer;
    };

    void Created() override;
    void Enabled() override;
    void Frame() override { TickTimers(engine::Time::Delta()); }
    void Disabled() override { disableTime = engine::Time::Now(); }
    void Destroyed() override;
    void OnCloundNotUnlocked() override;

    void HandleActivateEnemies();
    void OnEnemyDied(EnemyUnit& enemy);
    void TickTimers(float seconds);
    void HandleFinishedCountdown(CountdownTimer::Host host);

    std::vector<engine::Ref<EnemyUnit>> enemies;
    int killedCount = 0;
    double disableTime = 0;
    std::list<Respawn> timers;
};

}  // namespace game
