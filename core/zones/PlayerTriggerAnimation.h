#pragma once

#include "engine/scene/Component.h"

namespace game {

class ChangeScaleTween;
class PlayerTrigger;
class PlayerUnit;
class ScaleLoopTween;

/// Pulses a zone's marker while the ship is in it.
class PlayerTriggerAnimation : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerTrigger> _playerTrigger;
    engine::Ref<ScaleLoopTween> _scaleLoopTween;
    /// Brings the marker back to its size.
    engine::Ref<ChangeScaleTween> _changeScaleTween;

    void StartAnimation(PlayerUnit&);
    void StopAnimation(PlayerUnit&);

private:
    void Created() override;
};

}  // namespace game
