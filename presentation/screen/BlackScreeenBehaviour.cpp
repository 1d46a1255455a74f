/*
 * Chains two tweens: the end of the fade-in starts the fade-out, whose end switches this object
 * off. The fade-in is also published in a static, so that ShowBlackScreen needs no instance.
 */
#include "presentation/screen/BlackScreeenBehaviour.h"

#include "core/startup/GameStateController.h"
#include "presentation/tweens/AlphaTweens.h"

namespace game {

using namespace engine;

void BlackScreeenBehaviour::ShowBlackScreen() {
    const Ref<ImageAlphaTween> fadeIn = *_enableTween;
    if (!fadeIn) return;
    // The object may be inactive after an earlier fade, so it is switched on before the tween
    // plays.
    fadeIn->Object().SetActive(true);
    fadeIn->Execute(true);
}

void BlackScreeenBehaviour::Started() {
    *_enableTween = _alphaEnableTween;
    Run(RevealWhenLoaded());
}

Routine BlackScreeenBehaviour::RevealWhenLoaded() {
    co_await Until(GameStateController::IsGameLoadCompletedFully);
    _alphaEnableTween->Execute(true);
    // A fade-out left running would switch the screen off in the middle of the new fade-in.
    _alphaEnableTween->OnStart.Add(this, [this] { _alphaDisableTween->Pause(); });
    // The handlers stay attached, so later fade-ins are followed by a fade-out too.
    _alphaEnableTween->OnComplete.Add(this, [this] { _alphaDisableTween->Execute(true); });
    _alphaDisableTween->OnComplete.Add(this, [this] { Object().SetActive(false); });
}

}  // namespace game
