#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A mono sound. Its samples are made the first time a device needs them.
struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;

    std::string name;
    float seconds = 0;
    std::function<std::vector<float>()> synthesise;
};

/// Plays clips. It keeps time by the engine's real clock, so it behaves the same with or without a sound device.
/// Disabling it stops it.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// When voices run short, lower numbers keep theirs.
    int priority = 128;

    /// Starts `clip` from its beginning. Without a clip, or while disabled, nothing plays.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays a clip once, over whatever else this source plays.
    void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);
    void Stop() { _voices.clear(); }
    bool IsPlaying() const;

private:
    struct Voice {
        Asset<AudioClip> clip;
        double startsAt = 0;
        float volumeScale = 1;
        bool isOneShot = false;
    };

    void Enabled() override;
    void Disabled() override { Stop(); }
    bool IsOver(const Voice& voice) const;

    std::vector<Voice> _voices;
};

}  // namespace engine
