/*
 * Playing only records a voice, a clip with a start time on the real clock, and whether it is over
 * is worked out from that time when asked. Enabled sources stand in a per-run list, from which
 * CollectVoices gathers what should sound now. The main voice takes the source's settings at each
 * reading, while a one-shot keeps those it began with.
 */
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

RunLocal<std::vector<AudioSource*>> enabledSources;

Voice NewVoice(Asset<AudioClip> clip, float delay) {
    // Not reset with the run, since a device may outlive it.
    static std::uint64_t lastId = 0;
    return {++lastId, std::move(clip), Time::RealNow() + delay};
}

}  // namespace

void AudioSource::PlayDelayed(float seconds) {
    if (IsActiveAndEnabled()) _main = NewVoice(clip, seconds);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    // A repeat at the same clock reading replaces the earlier voice, so the last call's
    // volumeScale counts.
    std::erase_if(_oneShots, [&](const Voice& voice) {
        return voice.IsOver() || (voice.clip == oneShot && voice.startsAt == Time::RealNow());
    });
    Voice& voice = _oneShots.emplace_back(Tuned(NewVoice(oneShot, 0)));
    voice.gain *= volumeScale;
    // A looping voice is never over, so a one-shot that kept the source's loop setting would stay
    // in the list until Stop.
    voice.loops = false;
}

void AudioSource::Stop() {
    _main = {};
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return !Tuned(_main).IsOver() || !std::ranges::all_of(_oneShots, &Voice::IsOver);
}

void AudioSource::CollectVoices(std::vector<Voice>& voices) {
    const auto collect = [&](const Voice& voice) {
        // A delayed voice already counts as playing, but is held back here until its start time.
        if (!voice.IsOver() && voice.startsAt <= Time::RealNow()) voices.push_back(voice);
    };
    for (const AudioSource* source : *enabledSources) {
        if (source->_main.clip) collect(source->Tuned(source->_main));
        std::ranges::for_each(source->_oneShots, collect);
    }
}

void AudioSource::Enabled() {
    enabledSources->push_back(this);
    if (playOnEnable) Play();
}

void AudioSource::Disabled() {
    std::erase(*enabledSources, this);
    Stop();
}

Voice AudioSource::Tuned(Voice voice) const {
    voice.gain = volume;
    voice.pitch = pitch;
    voice.priority = priority;
    voice.loops = loop;
    return voice;
}

}  // namespace engine
