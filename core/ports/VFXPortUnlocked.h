#pragma once

#include "engine/render/ParticleSystem.h"

namespace game {

class PlayRandomSound;
class Port;

/// Celebrates the opening of the port above it with a sound, and with its children's particle effects in turn.
class VFXPortUnlocked : public engine::Component {
public:
    // Designer data
    float startDelay = 1;
    float delayBetweenVFX = 1;
    engine::Ref<PlayRandomSound> soundPlayer;

private:
    void Started() override;
    engine::Routine Subscribe();
    void Play();
    engine::Routine PlayParticles();

    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<Port> port;
};

}  // namespace game
