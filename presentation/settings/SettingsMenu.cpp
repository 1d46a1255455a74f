/*
 * Carries two switches to the saved settings and back. Created subscribes to both toggles, Started
 * then feeds them the saved values, and a later flip goes through the toggle's event into the save
 * data, followed by SaveChanged. A sound change also reaches the mixer, through the helper that
 * applies the saved value at app start.
 */
#include "presentation/settings/SettingsMenu.h"

#include "core/save/GameSaver.h"
#include "engine/audio/AudioMixer.h"
#include "presentation/settings/SliderToggle.h"
#include "presentation/tweens/AlphaTweens.h"
#include "presentation/tweens/ScaleTweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float DECIBELS_ON = 0;
// Minus 80 dB is a ten-thousandth of full amplitude, in effect silence.
constexpr float DECIBELS_OFF = -80;

void ApplySoundSetting() {
    Mixer->SetFloat(AudioMixer::MAIN_VOLUME, GameSaver::Save().SettingsData.SoundsEnabled ? DECIBELS_ON : DECIBELS_OFF);
}

}  // namespace

void SettingsMenu::SetWindowState(bool isEnabled) {
    _scaleTween->Execute(isEnabled);
    _backgroundAlphaTween->Execute(isEnabled);
    _backgroundImage->blocksTouches = isEnabled;
}

void SettingsMenu::Created() {
    _hapticsToggle->OnToggleTriggered.Add(this, &SettingsMenu::OnHapticsToggled);
    _soundsToggle->OnToggleTriggered.Add(this, &SettingsMenu::OnSoundsToggled);
    _backgroundImage->blocksTouches = false;
}

// A toggle starts off, so a saved `true` raises its event and the handler writes the same value
// back; a saved `false` raises nothing.
void SettingsMenu::Started() {
    _hapticsToggle->SetState(GameSaver::Save().SettingsData.HapticsEnabled);
    _soundsToggle->SetState(GameSaver::Save().SettingsData.SoundsEnabled);
}

void SettingsMenu::OnHapticsToggled(bool isEnabled) {
    GameSaver::Save().SettingsData.HapticsEnabled = isEnabled;
    GameSaver::SaveChanged();
}

void SettingsMenu::OnSoundsToggled(bool isEnabled) {
    GameSaver::Save().SettingsData.SoundsEnabled = isEnabled;
    ApplySoundSetting();
    GameSaver::SaveChanged();
}

void AppStartVolumeController::Created() {
    ApplySoundSetting();
}

}  // namespace game
