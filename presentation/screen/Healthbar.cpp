/*
 * Keeps a bar with two fills in step with a health system. Damage plays the main fill to its new
 * value, and the back fill follows when that tween completes, while regeneration sets both at
 * once. Both then call CheckHide, which hides the bar shortly after health is full. SetUp
 * subscribes only once the health system is initialized.
 */
#include "presentation/screen/Healthbar.h"

#include "presentation/tweens/EnableObjectTweens.h"
#include "presentation/tweens/FillTweens.h"
#include "presentation/tweens/ScaleTweens.h"
#include "ship/health/HealthSystem.h"

namespace game {

using namespace engine;

namespace {

constexpr float HIDE_DELAY = 0.1f;

}  // namespace

void Healthbar::SetHealthbarState(bool isEnabled) {
    // An unchanged state ends here, so repeated hits do not start the showing tween again.
    if (std::exchange(_isEnabled, isEnabled) == isEnabled) return;
    if (isEnabled) SnapFills();
    _healthbarEnabler->SetShown(isEnabled);
}

void Healthbar::Enabled() {
    SnapFills();
    CheckHide();
}

void Healthbar::Started() {
    RunToCompletion([this] { return SetUp(); });
}

Routine Healthbar::SetUp() {
    co_await Until([this] { return _healthSystem->IsInitialized(); });
    _mainTween->OnComplete.Add(this, &Healthbar::TrailMainFill);
    _healthSystem->OnDamageApplied.Add(this, &Healthbar::OnDamage);
    _healthSystem->OnRegeneration.Add(this, &Healthbar::OnRegeneration);
    // Takes the state from the scene, so that the hiding below is not skipped when the bar starts
    // out visible.
    _isEnabled = _healthbarEnabler->Object().IsActiveSelf();
    SnapFills();
    SetHealthbarState(false);
}

void Healthbar::OnDamage() {
    // False after a deadly hit, which hides the bar.
    SetHealthbarState(IsDamagedAndAfloat());
    _mainTween->TargetValue = Fraction();
    _mainTween->Execute(true);
    _pushScaleTween->Execute(true);
    CheckHide();
}

void Healthbar::OnRegeneration() {
    SetHealthbarState(IsDamagedAndAfloat());
    SnapFills();
    CheckHide();
}

void Healthbar::TrailMainFill() {
    if (!_isEnabled) return;
    _backTween->TargetValue = Fraction();
    _backTween->Execute(true);
}

void Healthbar::SnapFills() {
    _mainSlider->fillAmount = _backSlider->fillAmount = Fraction();
}

void Healthbar::CheckHide() {
    if (!_isEnabled) return;
    // Drops the earlier countdown, so that damage taken during the delay keeps the bar up.
    _hideTimer.Cancel();
    if (_healthSystem->CurrentHealth() == _healthSystem->MaxHealth()) {
        _hideTimer = After(HIDE_DELAY, [this] { SetHealthbarState(false); });
    }
}

float Healthbar::Fraction() const {
    // With 30 of 120 points left the fraction is 0.25.
    return InverseLerp(0, float(_healthSystem->MaxHealth()), float(_healthSystem->CurrentHealth()));
}

bool Healthbar::IsDamagedAndAfloat() const {
    return !_healthSystem->IsDead() && _healthSystem->CurrentHealth() < _healthSystem->MaxHealth();
}

}  // namespace game
