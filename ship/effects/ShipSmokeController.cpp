/*
 * Spawns smoke at the current funnel when the ship starts moving or its Speed upgrade changes, and
 * picks that funnel by the Height upgrade. Without an upgrade system the funnel stays as assigned.
 */
#include "ship/effects/ShipSmokeController.h"

#include "ship/effects/EffectBuffers.h"
#include "ship/movement/BaseMoveController.h"
#include "ship/upgrades/UpgradeSystem.h"

namespace game {

using namespace engine;

void ShipSmokeController::Created() {
    _moveController->OnStartMoving.Add(this, &ShipSmokeController::SpawnSmoke);
    if (_upgradeSystem) _upgradeSystem->OnUpgradeLevelChanged.Add(this, &ShipSmokeController::OnUpgraded);
}

void ShipSmokeController::Started() {
    if (_upgradeSystem) RunToCompletion([this] { return ChooseSavedFunnel(); });
}

Routine ShipSmokeController::ChooseSavedFunnel() {
    co_await Until([this] { return _upgradeSystem->IsInitialized(); });
    // Passing Height picks the funnel for the current level without letting out a puff, as Speed
    // would.
    OnUpgraded(Upgrade::Height);
}

void ShipSmokeController::OnUpgraded(Upgrade kind) {
    if (kind == Upgrade::Speed) SpawnSmoke();
    // With three funnels, level 1 takes index 1 and level 5 is held to index 2. An empty list has
    // to leave here, because size() - 1 would wrap around.
    if (kind != Upgrade::Height || _smokeTargets.empty()) return;
    // Levels past the last funnel keep it, also when such a level comes from the save.
    _smokeTarget = _smokeTargets[std::min(std::size_t(_upgradeSystem->HeightLevel()), _smokeTargets.size() - 1)];
}

void ShipSmokeController::SpawnSmoke() {
    SmokeBuffer::SpawnSmoke(*_smokeTarget);
}

}  // namespace game
