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
    /// Called on another thread, so it must leave the engine alone.
    std::function<std::vector<float>()> synthesise;
};

/// One playing of a clip.
struct Voice {
    /// Later voices have higher numbers.
    std::uint64_t id = 0;
    Asset<AudioClip> clip;
    double startsAt = 0;
    float gain = 1;
    float pitch = 1;
    int priority = 0;
    bool loops = false;

    bool IsOver() const { return !clip || (!loops && (Time::RealNow() - startsAt) * pitch >= clip->seconds); }
};

/// Plays clips. It keeps time by the engine's real clock, so it behaves the same with or without a sound device.
/// Disabling it stops it.
class AudioSource : public Component {
public:
    static constexpr int HIGHEST_PRIORITY = 0;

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
    /// Plays a clip once, over whatever else this source plays, with the volume, pitch and priority of this moment.
    /// The same clip asked for again in one frame sounds once: the copies would only add up to a bang.
    void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    /// Appends the voices, of all sources, that have started and are not over.
    static void CollectVoices(std::vector<Voice>& voices);

private:
    void Enabled() override;
    void Disabled() override;
    /// A voice as the source's settings are now.
    Voice Tuned(Voice voice) const;

    Voice _main;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
