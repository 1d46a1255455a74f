/*
 * Chooses the picture in a speech bubble from an artifact's state and the ship's coming and going,
 * and plays a sound as a picture comes up. The handlers go through ShowEmoji, which shrinks a
 * visible bubble first; OnBubbleHide then has ShowBubble swap the picture and grow the bubble
 * again after a pause.
 */
#include "world/artifacts/EmodjiController.h"

#include "core/zones/PlayerTrigger.h"
#include "presentation/tweens/ScaleTweens.h"
#include "ship/movement/BaseMoveController.h"
#include "ship/units/PlayerUnit.h"

namespace game {

using namespace engine;

void EmodjiController::Started() {
    data = container->GetArtifactDataById(id);
    if (!data) return;
    // For a delivered artifact no picture is asked for until the ship comes.
    if (data->State() != ArtifactState::Complete) ShowEmoji(handEmoji);
    trigger->OnTriggerEnterEvent.Add(this, &EmodjiController::OnPlayerEnter);
    trigger->OnTriggerExitEvent.Add(this, &EmodjiController::OnPlayerExit);
}

void EmodjiController::ShowEmoji(Ref<SceneObject> emoji) {
    currEmoji = emoji;
    _routine.Cancel();
    // A call during the shrinking would otherwise leave the handler attached twice.
    bubbleTween->OnComplete.Remove(this, &EmodjiController::OnBubbleHide);

    const Vec3 size = bubbleTween->Object().LocalScale();
    // Compares the squared length, so a bubble counts as hidden when its scale vector is shorter
    // than 0.00001.
    if (glm::dot(size, size) < 1e-10f) {
        _routine = Run(ShowBubble(0));
        return;
    }
    bubbleTween->Execute(false);
    bubbleTween->OnComplete.Add(this, &EmodjiController::OnBubbleHide);
}

void EmodjiController::OnBubbleHide() {
    // Waits for one completion only, so that later runs of the tween don't bring the picture up
    // again.
    bubbleTween->OnComplete.Remove(this, &EmodjiController::OnBubbleHide);
    _routine = Run(ShowBubble(DELAY_BETWEEN_BUBBLES));
}

Routine EmodjiController::ShowBubble(float delay) {
    // Swapped while the bubble has no size, so the change isn't seen. With no picture, all are
    // switched off and the bubble stays hidden.
    SetEmoji();
    co_await Seconds(delay);
    if (currEmoji) {
        bubbleTween->Execute(true);
        OnShowEmoji.Raise();
    }
    _routine = {};
}

void EmodjiController::SetEmoji() const {
    for (const auto& emoji : {handEmoji, pathEmoji, pathGateEmoji, heartEyesEmoji})
        emoji->SetActive(emoji == currEmoji);
}

void EmodjiController::OnPlayerEnter(PlayerUnit& player) {
    const ArtifactState state = data->State();
    if (state == ArtifactState::Complete) return ShowEmoji(heartEyesEmoji);

    _routine = Run(WaitStopped(player));
    if (state != ArtifactState::Ship) return;
    // Repeated visits with the artifact aboard would otherwise add the handler again each time.
    data->onStateChanged.Remove(this, &EmodjiController::OnStateChanged);
    data->onStateChanged.Add(this, &EmodjiController::OnStateChanged);
}

Routine EmodjiController::WaitStopped(Ref<PlayerUnit> player) {
    co_await While([&] { return player->MoveController().IsMoving(); });
    // A wait left over from an earlier visit must not ask for an artifact that has been delivered since.
    if (data->State() != ArtifactState::Complete) ShowEmoji(pathEmoji);
}

void EmodjiController::OnPlayerExit() {
    if (data->State() == ArtifactState::Complete) {
        // The sign on to the gate is for a ship that stays to see it.
        _missionRoutine.Cancel();
        ShowEmoji(nullptr);
    } else if (currEmoji != handEmoji) {
        ShowEmoji(handEmoji);
    }
}

void EmodjiController::OnStateChanged() {
    // Ends a wait for the ship to stop, or a bubble about to grow, before the thanks begin.
    _routine.Cancel();
    _missionRoutine.Cancel();
    // The artifact may land after the ship has gone on.
    if (!trigger->HasPlayer()) return ShowEmoji(nullptr);
    _missionRoutine = Run(CompleteMission());
}

Routine EmodjiController::CompleteMission() {
    ShowEmoji(heartEyesEmoji);
    // Counted from the request, not from the full bubble: if one was showing, its shrinking and
    // the 0.5 s pause use up part of the default 2 s.
    co_await Seconds(delayAfterComplete);
    ShowEmoji(pathGateEmoji);
    _missionRoutine = {};
}

void EmojiListener::Started() {
    source = Object().Get<AudioSource>();
    // Hiding the bubble raises no OnShowEmoji, so it makes no sound.
    if (auto* controller = Object().Get<EmodjiController>())
        controller->OnShowEmoji.Add(this, &EmojiListener::PlayEmodji);
}

void EmojiListener::PlayEmodji() const {
    if (source) source->PlayOneShot(clip);
}

}  // namespace game
