#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerDeathAnimation;
class PlayerPositionLoader;
class PlayerUnit;

/// Sinks the player's ship when its hit points run out, and revives it at a save point with nothing lost.
class PlayerDeathHandler : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerUnit> _playerUnit;
    engine::Ref<PlayerPositionLoader> _playerPositionLoader;
    engine::Ref<PlayerDeathAnimation> _deathAnimation;
    /// All that is seen of the ship.
    engine::Ref<engine::SceneObject> _modelRoot;
    float _reviveDelay = 0;

private:
    void Created() override;
    void OnDeath();
    void LeaveWreck();
    engine::Routine Revive();
    void SetAfloat(bool isAfloat);

    engine::RoutineHandle _reviveRoutine;
};

}  // namespace game
