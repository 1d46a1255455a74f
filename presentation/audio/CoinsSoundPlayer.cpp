/*
 * Plays coin and cargo clips as one-shots on two audio sources, with pitch, volume and priority
 * set on each call. The random variant takes its index from a generator that steps to a neighbour
 * when a draw repeats.
 */
#include "presentation/audio/CoinsSoundPlayer.h"

#include "engine/system/Random.h"

namespace game {

using namespace engine;

namespace {

void Play(AudioSource& source, const Asset<AudioClip>& clip, float pitch, float volume, int priority) {
    source.pitch = pitch;
    source.volume = volume;
    source.priority = priority;
    source.PlayOneShot(clip);
}

}  // namespace

RandomNotRepeated::RandomNotRepeated(int min, int max) : minCount(min), maxCount(max), _generator(Random->Next()) {}

int RandomNotRepeated::GetNext() {
    const int drawn = _generator.Range(minCount, maxCount);
    if (drawn != cache) return cache = drawn;
    // With a range of 0 to 3, a repeated 1 becomes 2 and a repeated 2 wraps to 0; a range of one
    // value gives that value again.
    return cache = drawn + 1 < maxCount ? drawn + 1 : minCount;
}

void CoinsSoundPlayer::PlayRandomAddCoinSound(float pitch, float volume, int priority) {
    if (!clips.empty()) Play(*addSource, clips[std::size_t(randomizer.GetNext())], pitch, volume, priority);
}

void CoinsSoundPlayer::PlayAddSound(float pitch, float volume, int priority) {
    Play(*addSource, addSource->clip, pitch, volume, priority);
}

void CoinsSoundPlayer::PlayGetSound(float pitch, float volume, int priority) {
    Play(*getSource, getSource->clip, pitch, volume, priority);
}

}  // namespace game
