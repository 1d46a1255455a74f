/*
 * Sets up the marker of a trade zone and keeps its stock figure current. SetupPointer connects the
 * target, the timer view and the storage's events, and ShowCargo completes the work once the
 * target knows its icon and colour. After that, a change in the number of containers or places
 * rewrites the text.
 */
#include "presentation/markers/ContainersPointer.h"

#include "core/cargo/ContainersManager.h"
#include "core/ports/PortZone.h"
#include "presentation/behaviours/SimpleTimer.h"
#include "presentation/markers/ContainerPointerTarget.h"
#include "presentation/screen/TimerViews.h"
#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void ContainersPointer::SetupPointer(Component& target, Rect screenRect, Camera& mainCamera,
                                     SceneObject& playerTransform, float drawDistance, float disableOffset) {
    // While an earlier set-up still waits for its target, further calls are ignored, even for a
    // different target.
    if (_isSettingUp) return;
    WorldUIPointer::SetupPointer(target, screenRect, mainCamera, playerTransform, drawDistance, disableOffset);
    // Any other kind of target makes this cast throw std::bad_cast.
    _curTarget = dynamic_cast<ContainerPointerTarget&>(target);
    _portZone = _curTarget->PortZone();

    if (_portZone && _curTarget->NeedToShowCount()) {
        _timerUI->Initialize(_curTarget->Timer(), _curTarget->IsInversedTimerUI());
        _portZone->ContainerManager().OnContainerCountChanged.Add(this, &ContainersPointer::UpdateCount);
        _portZone->ContainerManager().OnSizeChanged.Add(this, &ContainersPointer::UpdateCount);
    }
    _countText->Object().SetActive(_curTarget->NeedToShowCount());

    // Raised before the routine starts: should that finish at once, raising the flag afterwards
    // would block every later set-up.
    _isSettingUp = true;
    RunToCompletion([this] { return ShowCargo(); });
}

Routine ContainersPointer::ShowCargo() {
    // An anchor is initialised only once its zone's storage is set up.
    co_await Until([this] { return _curTarget && _curTarget->IsInitialized(); });
    _containerIcon->sprite = _containerIconBack->sprite = _curTarget->ContainerIcon();
    _countText->color = _curTarget->TextColor();
    // UpdateCount uses the zone unchecked, so it may run only when there is one.
    if (_portZone) UpdateCount();
    _isSettingUp = false;
}

void ContainersPointer::UpdateCount() {
    const ContainersManager& storage = _portZone->ContainerManager();
    _countText->SetValue(fmt::format("{}/{}", storage.ContainersTotalCount(), storage.PlacesCount()));
    // The text changes in any case, but the bounce is left out while _pointerEnabler is playing.
    if (!_pointerEnabler->IsPlaying()) _bouncer->Execute(true);
}

void ContainersPointer::AfterFrame() {
    // While the target's own object is switched off, the base update is skipped. With no target it
    // still runs.
    if (!_curTarget || _curTarget->Object().IsActiveSelf()) WorldUIPointer::AfterFrame();
}

}  // namespace game
