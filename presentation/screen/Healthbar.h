#pragma once

#include "engine/ui/Graphic.h"

namespace game {

class EnableObjectByScaleTween;
class HealthSystem;
class ImageFillAmountTween;
class PushScaleTween;

/// A ship's hit points, shown only while it is damaged and afloat. The back fill trails the main one.
class Healthbar : public engine::Component {
public:
    // Designer data
    engine::Ref<HealthSystem> _healthSystem;
    /// On a child, so that this component stays active while the bar is hidden.
    engine::Ref<EnableObjectByScaleTween> _healthbarEnabler;
    engine::Ref<engine::ui::Image> _mainSlider, _backSlider;
    engine::Ref<ImageFillAmountTween> _mainTween, _backTween;
    engine::Ref<PushScaleTween> _pushScaleTween;

    void SetHealthbarState(bool isEnabled);

private:
    void Enabled() override;
    void Started() override;
    engine::Routine SetUp();

    void OnDamage();
    void OnRegeneration();
    void TrailMainFill();
    void SnapFills();
    void CheckHide();
    float Fraction() const;
    bool IsDamagedAndAfloat() const;

    engine::RoutineHandle _hideTimer;
    bool _isEnabled = false;
};

}  // namespace game
