#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"

namespace game {

/// Plays a ship's last sound from a source of its own, which goes on when the ship is switched off.
class DeathAudioFXHandler : public engine::Component {
public:
    // Designer data
    engine::Template<engine::AudioSource> _template;

    void PlayAudio();

private:
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace game
