/*
 * SetState turns a change of state into two tweens and an event, which SettingsSwitcher follows to
 * redraw its label.
 */
#include "presentation/settings/SliderToggle.h"

#include "presentation/tweens/AnchoredTweens.h"
#include "presentation/tweens/FillTweens.h"

namespace game {

void SliderToggle::SetState(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) == isEnabled) return;
    const float share = isEnabled ? 1 : 0;
    _fillTween->TargetValue = share;
    _handleTween->_endPosition = {share * _handleArea->Size().x, 0};
    // Off also runs forward, because the goal itself moves: with an area 80 wide, the handle heads
    // for x = 80 or 0.
    _fillTween->Execute(true);
    _handleTween->Execute(true);
    OnToggleTriggered.Raise(isEnabled);
}

void SettingsSwitcher::Created() {
    _toggle->OnToggleTriggered.Add(this, &SettingsSwitcher::Refresh);
    // The event tells of changes only, so the state at creation is read here.
    Refresh(_toggle->IsEnabled());
}

void SettingsSwitcher::Refresh(bool isEnabled) {
    _settingsIcon->sprite = isEnabled ? _enabledIcon : _disabledIcon;
    _settingsText->color = isEnabled ? _enabledColor : _disabledColor;
}

}  // namespace game
