/*
 * Show raises a static event that starts one routine: block touches, fade in, wait, fade out,
 * unblock. Close cuts that routine short from the window's button.
 */
#include "presentation/screen/InternetCheckWindow.h"

#include "engine/ui/Button.h"
#include "presentation/tweens/AlphaTweens.h"

namespace game {

using namespace engine;

void InternetCheckWindow::Close() {
    // The cancelled routine no longer reaches its own last steps, so the fade-out and the
    // unblocking are done here.
    _showRoutine.Cancel();
    disableTween->Execute(true);
    blockImage->blocksTouches = false;
}

void InternetCheckWindow::Created() {
    onShowWindow->Add(this, &InternetCheckWindow::OnShow);
    Object().Require<ui::Button>().OnClick.Add(this, &InternetCheckWindow::Close);
}

void InternetCheckWindow::OnShow() {
    // A request made while the notice is up is dropped and does not prolong it.
    if (!_showRoutine.IsRunning()) _showRoutine = Run(ShowForAMoment());
}

Routine InternetCheckWindow::ShowForAMoment() {
    blockImage->blocksTouches = true;
    enableTween->Execute(true);
    co_await Until([this] { return enableTween->IsCompleted(); });
    co_await RealSeconds(duration);
    disableTween->Execute(true);
    co_await Until([this] { return disableTween->IsCompleted(); });
    blockImage->blocksTouches = false;
}

}  // namespace game
