#pragma once

#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace game {

class HealthSystem;

/// Tells every scene that the player's ship has sunk.
class PlayerDeathEventSender : public engine::Component {
public:
    // Designer data
    engine::Ref<HealthSystem> health;

    static inline engine::RunLocal<engine::Event<>> onPlayerDied;

private:
    void Started() override;
};

/// Switches objects on and off a while after the player's ship has sunk.
class PlayerDeathListener : public engine::Component {
public:
    // Designer data
    float delay = 3;
    std::vector<engine::Ref<engine::SceneObject>> enableObjects;
    std::vector<engine::Ref<engine::SceneObject>> disableObjects;

private:
    void Started() override;
    void OnPlayerDied();
    void SwitchObjects();

    engine::RoutineHandle _switch;
};

}  // namespace game
