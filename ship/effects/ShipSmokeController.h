#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class BaseMoveController;
class UpgradeSystem;
enum class Upgrade;

/// Lets a puff out of the funnel when the ship gets under way, and when it is made faster.
class ShipSmokeController : public engine::Component {
public:
    // Designer data
    engine::Ref<BaseMoveController> _moveController;
    /// Empty on enemies.
    engine::Ref<UpgradeSystem> _upgradeSystem;
    /// The funnel in use.
    engine::Ref<engine::SceneObject> _smokeTarget;
    /// The funnel of each height level.
    std::vector<engine::Ref<engine::SceneObject>> _smokeTargets;

    void SpawnSmoke();

private:
    void Created() override;
    void Started() override;
    engine::Routine ChooseSavedFunnel();
    void OnUpgraded(Upgrade kind);
};

}  // namespace game
