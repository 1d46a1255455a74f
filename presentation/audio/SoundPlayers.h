#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace game {

/// Plays one clip on request. Asked to without a clip or a source, it removes itself.
class SoundPlayer : public engine::Component {
public:
    // Designer data
    engine::Asset<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> source;

    void PlaySound();
};

/// Plays one of some clips, unless its source is still busy.
class PlayRandomSound : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Asset<engine::AudioClip>> _clips;

    void PlayRandom();
};

}  // namespace game
