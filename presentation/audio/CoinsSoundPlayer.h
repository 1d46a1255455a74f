#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Rng.h"

namespace game {

/// Draws numbers from a range, never the same one twice running if there is another.
class RandomNotRepeated {
public:
    RandomNotRepeated() = default;
    /// `max` is excluded.
    RandomNotRepeated(int min, int max);

    int GetNext();

private:
    int minCount = 0;
    int maxCount = 0;
    int cache = -1;
    engine::Rng _generator;
};

/// The player ship's voice for coins and containers changing hands. Each sound plays over those before it.
class CoinsSoundPlayer : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::AudioSource> addSource;
    engine::Ref<engine::AudioSource> getSource;
    std::vector<engine::Asset<engine::AudioClip>> clips;

    /// One of `clips`, on the add source.
    void PlayRandomAddCoinSound(float pitch, float volume, int priority);
    void PlayAddSound(float pitch, float volume, int priority);
    void PlayGetSound(float pitch, float volume, int priority);

private:
    void Started() override { randomizer = RandomNotRepeated(0, int(clips.size())); }

    RandomNotRepeated randomizer;
};

}  // namespace game
