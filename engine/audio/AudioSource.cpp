#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::PlayDelayed(float seconds) {
    std::erase_if(_voices, [](const Voice& voice) { return !voice.isOneShot; });
    if (clip && IsActiveAndEnabled()) _voices.push_back({clip, Time::RealNow() + seconds});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
    std::erase_if(_voices, [this](const Voice& voice) { return IsOver(voice); });
    if (oneShot && IsActiveAndEnabled()) _voices.push_back({oneShot, Time::RealNow(), volumeScale, true});
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [this](const Voice& voice) { return !IsOver(voice); });
}

void AudioSource::Enabled() {
    if (playOnEnable) Play();
}

bool AudioSource::IsOver(const Voice& voice) const {
    return (voice.isOneShot || !loop) && (Time::RealNow() - voice.startsAt) * pitch >= voice.clip->seconds;
}

}  // namespace engine
