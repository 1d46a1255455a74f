#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class PlayerMoveController;

/// The ship's engine, which swells with its speed.
class MoveSoundFX : public engine::Component {
public:
    // Designer data
    engine::Ref<PlayerMoveController> _moveController;
    engine::Ref<engine::AudioSource> _effectSource;
    float _maxVolume = 0;

private:
    void AfterFrame() override;
};

}  // namespace game
