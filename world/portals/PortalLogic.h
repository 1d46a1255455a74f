#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class PlayerTrigger;
class PlayerUnit;
class SoundPlayer;

/// Where a portal sets the ship down.
class PortalTarget : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ParticleSystem> _vfx;

    /// An arrival is hidden by the black screen, so it has no effect of its own.
    void PlayEffect() {}
};

/// Takes the ship to another water, behind a black screen.
class PortalLogic : public engine::Component {
public:
    /// After every teleport, with whether the ship is now in the blue water.
    static inline engine::RunLocal<engine::Event<bool>> onTeleported;

    // Designer data
    engine::Ref<PortalTarget> _targetPosition;
    engine::Ref<PlayerTrigger> _playerTrigger;
    /// Optional.
    engine::Ref<SoundPlayer> _audio;
    float _delay = 0;
    bool isTeleportToBlueWater = false;

    engine::Event<> OnTeleported;

    void Teleport(PlayerUnit& unit);

private:
    void Created() override;
    engine::Routine TeleportAfterDelay(engine::Ref<PlayerUnit> unit);

    engine::RoutineHandle _teleportRoutine;
};

/// Lets a scene react to the water that the ship has been taken to.
class PortalListener : public engine::Component {
public:
    engine::Event<> onBlueWater;
    engine::Event<> onBermudeWater;

private:
    void Created() override { PortalLogic::onTeleported->Add(this, &PortalListener::OnTeleported); }
    void OnTeleported(bool isBlueWater) { (isBlueWater ? onBlueWater : onBermudeWater).Raise(); }
};

}  // namespace game
