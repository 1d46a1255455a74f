#pragma once

#include "engine/ui/Text.h"

namespace game {

class ImageFillAmountTween;
class MoveAnchoredTween;

/// A switch whose handle slides to the right, and whose track fills, when it is on.
class SliderToggle : public engine::Component {
public:
    // Designer data
    engine::Ref<ImageFillAmountTween> _fillTween;
    engine::Ref<MoveAnchoredTween> _handleTween;
    engine::Ref<engine::ui::Element> _handleArea;

    engine::Event<bool> OnToggleTriggered;

    bool IsEnabled() const { return _isEnabled; }
    void SetState(bool isEnabled);
    void SwitchState() { SetState(!_isEnabled); }

private:
    bool _isEnabled = false;
};

/// The label of a toggle. Its icon and its colour show the state.
class SettingsSwitcher : public engine::Component {
public:
    // Designer data
    engine::Ref<SliderToggle> _toggle;
    engine::Ref<engine::ui::Text> _settingsText;
    engine::Ref<engine::ui::Image> _settingsIcon;
    engine::Color _enabledColor{0}, _disabledColor{0};
    engine::Sprite _enabledIcon, _disabledIcon;

private:
    void Created() override;
    void Refresh(bool isEnabled);
};

}  // namespace game
