/*
 * Switches a zone's marker between two scale tweens on the trigger's enter and exit events. Each
 * handler pauses one tween before it executes the other, so that the two do not run together.
 */
#include "core/zones/PlayerTriggerAnimation.h"

#include "core/zones/PlayerTrigger.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

void PlayerTriggerAnimation::Created() {
    _playerTrigger->OnTriggerEnterEvent.Add(this, &PlayerTriggerAnimation::StartAnimation);
    _playerTrigger->OnTriggerExitEvent.Add(this, &PlayerTriggerAnimation::StopAnimation);
}

void PlayerTriggerAnimation::StartAnimation(PlayerUnit&) {
    _changeScaleTween->Pause();
    _scaleLoopTween->Execute(true);
}

void PlayerTriggerAnimation::StopAnimation(PlayerUnit&) {
    _scaleLoopTween->Pause();
    _changeScaleTween->Execute(true);
}

}  // namespace game
