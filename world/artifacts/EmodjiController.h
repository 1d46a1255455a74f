#pragma once

#include "engine/audio/AudioSource.h"
#include "world/artifacts/ArtifactData.h"

namespace game {

class ChangeScaleTween;
class PlayerTrigger;
class PlayerUnit;

/// A quest giver's speech bubble. Its picture follows the errand and whether the ship is near.
class EmodjiController : public engine::Component {
public:
    static constexpr float DELAY_BETWEEN_BUBBLES = 0.5f;

    // Designer data
    std::string id;
    engine::Asset<ArtifactsContainer> container;
    engine::Ref<PlayerTrigger> trigger;
    /// Grows the bubble, from nothing.
    engine::Ref<ChangeScaleTween> bubbleTween;
    engine::Ref<engine::SceneObject> handEmoji, pathEmoji, pathGateEmoji, heartEyesEmoji;
    /// How long the heart eyes show before the sign to the gate.
    float delayAfterComplete = 2;

    /// A picture begins to grow in.
    engine::Event<> OnShowEmoji;

    /// No picture hides the bubble.
    void ShowEmoji(engine::Ref<engine::SceneObject> emoji);

private:
    void Started() override;
    void OnPlayerEnter(PlayerUnit& player);
    void OnPlayerExit();
    void OnStateChanged();
    void OnBubbleHide();
    void SetEmoji() const;
    engine::Routine ShowBubble(float delay);
    engine::Routine WaitStopped(engine::Ref<PlayerUnit> player);
    engine::Routine CompleteMission();

    ArtifactData* data = nullptr;
    engine::Ref<engine::SceneObject> currEmoji;
    engine::RoutineHandle _routine;
    /// Thanks, then points on to the gate. Kept apart, since the bubble's own routines take `_routine` over, and
    /// the ship's leaving has to end it.
    engine::RoutineHandle _missionRoutine;
};

/// Gives the EmodjiController on its object a voice.
class EmojiListener : public engine::Component {
public:
    // Designer data
    engine::Asset<engine::AudioClip> clip;

private:
    void Started() override;
    void PlayEmodji() const;

    engine::Ref<engine::AudioSource> source;
};

}  // namespace game
