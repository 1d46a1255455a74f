#pragma once

#include "engine/scene/Component.h"

namespace game {

class BaseMoveController;
class HealthSystem;
class ShipWaterTrailController;

/// The hub on the root of any ship, through which its other components are reached.
class BaseUnit : public engine::Component {
public:
    // Designer data
    engine::Ref<BaseMoveController> _moveController;
    engine::Ref<ShipWaterTrailController> _frontTrailController;
    engine::Ref<game::HealthSystem> _healthSystem;

    BaseMoveController& MoveController() const { return *_moveController; }
    ShipWaterTrailController& FrontTrailController() const { return *_frontTrailController; }
    game::HealthSystem& HealthSystem() const { return *_healthSystem; }
};

}  // namespace game
