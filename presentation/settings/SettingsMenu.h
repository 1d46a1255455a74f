#pragma once

#include "engine/ui/Graphic.h"

namespace game {

class ChangeScaleTween;
class ImageAlphaTween;
class SliderToggle;

/// The window with the sound and vibration switches. Each change is saved at once.
class SettingsMenu : public engine::Component {
public:
    // Designer data
    engine::Ref<SliderToggle> _hapticsToggle;
    engine::Ref<SliderToggle> _soundsToggle;
    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Ref<ChangeScaleTween> _scaleTween;
    engine::Ref<ImageAlphaTween> _backgroundAlphaTween;

    void SetWindowState(bool isEnabled);

private:
    void Created() override;
    void Started() override;
    void OnHapticsToggled(bool isEnabled);
    void OnSoundsToggled(bool isEnabled);
};

/// Applies the saved sound setting before anything is heard.
class AppStartVolumeController : public engine::Component {
    void Created() override;
};

}  // namespace game
