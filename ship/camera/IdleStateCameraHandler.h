#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace game {

class PlayerUnit;

/// Closes in on a ship that has been left alone for a while, and says so.
class IdleStateCameraHandler : public engine::Component {
public:
    static inline engine::RunLocal<engine::Event<>> onStartIdleState;

    // Designer data
    engine::Ref<PlayerUnit> _unit;
    float _delayBeforeCameraEnablingSec = 0;

private:
    void Created() override;
    void OnMoving();
    void OnStopped();
    engine::Routine AwaitIdle();

    bool _isIdling = false;
    engine::RoutineHandle _waitRoutine;
};

}  // namespace game
