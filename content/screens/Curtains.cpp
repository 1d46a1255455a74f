/*
 * Builds a full-screen black image with one tween for each direction of its fade, and a clear
 * image that takes touches while it is switched on.
 */
#include "content/screens/Curtains.h"

#include "content/widgets/Widgets.h"
#include "presentation/screen/BlackScreeenBehaviour.h"
#include "presentation/screen/PlayerInputScreen.h"
#include "presentation/tweens/AlphaTweens.h"

namespace content {

using namespace engine;

namespace {

game::ImageAlphaTween& AddFade(SceneObject& image, float toAlpha, float seconds, Ease ease) {
    auto& fade = image.Add<game::ImageAlphaTween>();
    fade._endAlpha = toAlpha;
    fade._duration = seconds;
    fade._easeType = ease;
    return fade;
}

}  // namespace

void MakeCurtains(SceneObject& scene) {
    SceneObject& screen = AddScreen(scene, "Curtains", CURTAIN_ORDER);

    SceneObject& black = AddBox(screen, "BlackScreen", FILL, WithAlpha(Shade(palette::INK, 0.4f), 1)).Object();
    auto& blackScreen = black.Add<game::BlackScreeenBehaviour>();
    // BLACKOUT_SECONDS is also what other code can wait for before it moves things unseen, so this
    // duration has to stay tied to it.
    blackScreen._alphaEnableTween = AddFade(black, 1, BLACKOUT_SECONDS, Ease::OutQuad);
    // It lingers, so that whatever is moved in the dark has settled.
    blackScreen._alphaDisableTween = AddFade(black, 0, 0.6f, Ease::InCubic);

    // Clear, yet it still takes touches. It starts inactive, and its switch sits on the parent
    // screen, which stays active.
    ui::Image& blocker = AddBox(screen, "InputBlocker", FILL, CLEAR);
    blocker.blocksTouches = true;
    screen.Add<game::PlayerInputScreen>()._inputScreen = blocker.Object().SetActive(false);
}

}  // namespace content
