#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerTrigger;
class PlayerUnit;

/// Keeps the near view while the ship is inside.
class NearCameraZone : public engine::Component {
public:
    // Designer data
    /// Without one the zone does nothing.
    engine::Ref<PlayerTrigger> _playerTrigger;

    /// The trigger of the first zone on or below a port or a plant, open or not.
    static engine::Ref<PlayerTrigger> TriggerBelow(const engine::SceneObject& place);

    engine::Ref<PlayerTrigger> ZonePlayerTrigger() const { return _playerTrigger; }

    void EnableNearCamera(PlayerUnit& unit);
    void DisableNearCamera(PlayerUnit& unit);

private:
    void Created() override;
    void Disabled() override;

    engine::Ref<PlayerUnit> _lastUnit;
};

/// Marks the camera of the Bermuda water. It does nothing.
class BermudaCameraSave : public engine::Component {};

}  // namespace game
