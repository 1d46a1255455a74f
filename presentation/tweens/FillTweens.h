#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "presentation/tweens/TweenBase.h"

namespace game {

/// Forward, fills an image from where it is to `TargetValue`; backward, drains it from there to nothing.
class ImageFillAmountTween : public GuardedTween {
public:
    // Designer data
    /// The image on its own object when not set.
    engine::Ref<engine::ui::Image> _image;

    float TargetValue = 0;

    engine::ui::Image& Image() const { return _image ? *_image : Object().Require<engine::ui::Image>(); }

private:
    engine::Tween Animate(bool straight) override;
};

/// Brings a slider to `TargetValue`, whatever the direction asked for.
class SliderTween : public GuardedTween {
public:
    // Designer data
    /// The slider on its own object when not set.
    engine::Ref<engine::ui::Slider> _slider;

    float TargetValue = 0;

    engine::ui::Slider& Slider() const { return _slider ? *_slider : Object().Require<engine::ui::Slider>(); }

private:
    engine::Tween Animate(bool) override;
};

}  // namespace game
