/*
 * Builds the price panel of a building site and decides when it shows. SetUp() waits for the
 * BuildableObject, gives up the panel if the site is built or free, then adds one row per price
 * line through AddRows(). With a target whose cloud is still closed, the panel stays shrunk until
 * OnUnlocked calls EnableUI(). OnBuildCompleted leads to DisableUI(), which hides the panel.
 */
#include "core/buildables/BuildableObjectUI.h"

#include "core/buildables/BuildableObject.h"
#include "core/loaders/LoadableResourceUI.h"
#include "core/unlock/UnlockableObject.h"
#include "engine/ui/Layout.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

void BuildableObjectUI::Started() {
    RunToCompletion([this] { return SetUp(); });
}

Routine BuildableObjectUI::SetUp() {
    // The one wait comes before the listeners and rows, so a set-up that starts over while waiting
    // adds neither twice.
    co_await Until([this] { return _buildableObject->IsInitialized(); });
    if (_buildableObject->IsBuilded() || _buildableObject->ResourcesToLoad().empty()) {
        Object().SetActive(false);
        co_return;
    }

    _buildableObject->OnBuildCompleted.Add(this, &BuildableObjectUI::DisableUI);
    if (!AddRows()) co_return;

    // Without a target neither branch runs, and the tween is left alone.
    const Ref<UnlockableObject> target = _buildableObject->TargetObject();
    if (target && target->IsUnlockedByCloud()) {
        EnableUI();
    } else if (target) {
        _enableTween->Execute(false);
        target->OnUnlocked.Add(this, &BuildableObjectUI::EnableUI);
    }
    ui::UpdateLayout();
}

bool BuildableObjectUI::AddRows() {
    for (const PriceLine& line : _buildableObject->ResourcesToLoad()) {
        LoadableResourceUI& row = _rowTemplate.Instantiate(*_uiParent);
        if (line->InputResType == InputResourceType::None) return false;
        row.Initialize(*_containersDataList, *_currencyDataList, line);
        _uiElements.emplace_back(row);
    }
    return true;
}

void BuildableObjectUI::EnableUI() {
    Object().SetActive(true);
    _enableTween->Execute(true);
}

void BuildableObjectUI::DisableUI() {
    // A set handle means the panel is already closing, so a second call starts no second routine.
    if (_disableRoutine) return;
    // Hidden together with the other panels of the world, it has nothing to animate, but must not come back.
    if (!Object().IsActive()) {
        Object().SetActive(false);
        return;
    }
    _disableRoutine = Run(Disable());
}

Routine BuildableObjectUI::Disable() {
    _enableTween->Execute(false);
    co_await While([this] { return _enableTween->IsCompleted(); });
    _disableRoutine = {};
    Object().SetActive(false);
}

}  // namespace game
