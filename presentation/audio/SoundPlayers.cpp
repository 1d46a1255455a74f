/*
 * Plays clips as one-shots: one component a fixed clip, the other a random pick while its source
 * is silent.
 */
#include "presentation/audio/SoundPlayers.h"

#include "engine/system/Random.h"

namespace game {

void SoundPlayer::PlaySound() {
    if (!source || !clip) return Destroy();
    source->PlayOneShot(clip);
}

void PlayRandomSound::PlayRandom() {
    if (!_clips.empty() && !_audioSource->IsPlaying()) _audioSource->PlayOneShot(engine::Random->Pick(_clips));
}

}  // namespace game
