#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Singleton.h"

namespace game {

/// Plays one looping theme at a time, cross-fades to the next, and remembers it for the next start.
class AmbientSoundManager : public engine::Component {
public:
    enum class AmbientType { None, Urban, Tropical, Discovery };

    struct TypeClipPair {
        AmbientType Type = AmbientType::None;
        engine::Asset<engine::AudioClip> Clip;
    };

    static constexpr const char* SOURCE_NAME = "Source";
    static constexpr const char* AUDIO_SAVE = "Audio_Theme";
    static inline engine::Singleton<AmbientSoundManager> Instance;

    // Designer data
    /// Seconds for the outgoing theme to fall silent.
    float fadeInTransitionDuration = 0.5f;
    /// Seconds for the incoming theme to reach full volume.
    float fadeOutTransitionDuration = 1;
    /// The first pair of a theme wins. A theme without a clip is silent.
    std::vector<TypeClipPair> audioList;

    AmbientType CurrentType() const { return _currentType; }

    /// Tells whether a change has begun.
    bool ChangeAmbientTypeTo(AmbientType type);
    /// At once, without a fade.
    void PlayType(AmbientType type);

private:
    void Created() override;
    void FocusChanged(bool) override { StoreTheme(); }

    engine::AudioSource& MakeSource();
    static AmbientType StoredTheme();
    void StoreTheme() const;
    void CrossFadeTo(const engine::Asset<engine::AudioClip>& clip);
    void FadeCurrentUp();
    static engine::Routine Fade(engine::Ref<engine::AudioSource> source, float target, float duration);

    std::map<AmbientType, engine::Asset<engine::AudioClip>> audioDictionary;
    engine::Ref<engine::AudioSource> currentSource, additionalSource;
    engine::RoutineHandle _fallingFade, _risingFade;
    AmbientType _currentType = AmbientType::None;
};

using AmbientType = AmbientSoundManager::AmbientType;

}  // namespace game
