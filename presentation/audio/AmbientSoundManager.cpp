/*
 * Plays looping ambient themes and cross-fades between them with two sources. currentSource
 * carries the chosen theme and additionalSource the one that fades out; CrossFadeTo prepares the
 * second and then swaps the two. ChangeAmbientTypeTo also stores the choice in the preferences,
 * where Created finds the theme to start with.
 */
#include "presentation/audio/AmbientSoundManager.h"

#include "engine/system/Preferences.h"

namespace game {

using namespace engine;

bool AmbientSoundManager::ChangeAmbientTypeTo(AmbientType type) {
    if (type == AmbientType::None) {
        Log::Error("Incorrect type or no type selected!");
        return false;
    }
    // Sets the new type and compares the old one in a single step. A request for the current theme
    // returns false and leaves sound and preferences alone.
    if (std::exchange(_currentType, type) == type) return false;
    // Has to follow the exchange, since it writes _currentType.
    StoreTheme();
    CrossFadeTo(audioDictionary[type]);
    return true;
}

void AmbientSoundManager::PlayType(AmbientType type) {
    if (currentSource->IsPlaying()) {
        Log::Warning("Better to call crossfade!");
        currentSource->Stop();
    }
    currentSource->clip = audioDictionary[type];
    _currentType = type;
    currentSource->Play();
}

void AmbientSoundManager::Created() {
    if (!Instance.Claim(*this)) return;
    for (const TypeClipPair& pair : audioList) {
        // Entries without a clip are skipped, and if a type is listed twice, its first clip stays.
        if (pair.Clip) audioDictionary.try_emplace(pair.Type, pair.Clip);
    }
    currentSource = MakeSource();
    additionalSource = MakeSource();
    PlayType(StoredTheme());
}

AudioSource& AmbientSoundManager::MakeSource() {
    return Object().AddChild(SOURCE_NAME).Add<AudioSource>([](AudioSource& source) {
        source.loop = true;
        source.priority = AudioSource::HIGHEST_PRIORITY;
    });
}

AmbientType AmbientSoundManager::StoredTheme() {
    const auto stored = AmbientType(Preferences::GetInt(AUDIO_SAVE));
    // A stored number outside the range falls back to Discovery. Discovery is also the upper
    // bound, so a type numbered above it would not be restored.
    return stored > AmbientType::None && stored <= AmbientType::Discovery ? stored : AmbientType::Discovery;
}

void AmbientSoundManager::StoreTheme() const {
    Preferences::SetInt(AUDIO_SAVE, int(_currentType));
}

void AmbientSoundManager::CrossFadeTo(const Asset<AudioClip>& clip) {
    if (!currentSource->clip && !additionalSource->clip) {
        currentSource->volume = 0;
        PlayType(AmbientType::Discovery);
        return FadeCurrentUp();
    }
    // If the wanted theme is still fading out, it is neither restarted nor silenced: at volume 0.4
    // it simply rises again from 0.4.
    if (additionalSource->clip != clip || !additionalSource->IsPlaying()) {
        additionalSource->clip = clip;
        additionalSource->volume = 0;
        additionalSource->Play();
    }
    std::swap(currentSource, additionalSource);
    // The old fade holds its own source, which may be the one that is now to rise; left running,
    // it would pull against the new fade.
    _fallingFade.Cancel();
    _fallingFade = Run(Fade(additionalSource, 0, fadeInTransitionDuration));
    FadeCurrentUp();
}

void AmbientSoundManager::FadeCurrentUp() {
    _risingFade.Cancel();
    _risingFade = Run(Fade(currentSource, 1, fadeOutTransitionDuration));
}

// The source is passed by value, so a later swap does not redirect a running fade.
Routine AmbientSoundManager::Fade(Ref<AudioSource> source, float target, float duration) {
    while (source->volume != target) {
        co_await EndOfFrame();
        // With a duration of 2 and a frame of 0.1 the step is 0.05, so going from 0.4 to 1 takes
        // 1.2 seconds. A duration of zero or less covers the whole range in one step. MoveTowards
        // stops exactly at the target, which the loop's comparison relies on.
        source->volume = MoveTowards(source->volume, target, duration > 0 ? Time::Delta() / duration : 1);
    }
}

}  // namespace game
