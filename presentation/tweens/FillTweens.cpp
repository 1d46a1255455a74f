/*
 * Both tweens start from the value read inside Animate, so a different start has to be set before
 * the tween is made.
 */
#include "presentation/tweens/FillTweens.h"

namespace game {

using namespace engine;

Tween ImageFillAmountTween::Animate(bool straight) {
    ui::Image& image = Image();
    // With a fill of 0.2 and a `TargetValue` of 0.6, forward goes from 0.2 to 0.6; backward jumps
    // to 0.6 and drains to 0.
    if (!straight) image.fillAmount = TargetValue;
    return tween::Value(image, image.fillAmount, Goal(straight, 0.f, TargetValue), _duration,
                        [&image](float amount) { image.fillAmount = amount; });
}

Tween SliderTween::Animate(bool) {
    ui::Slider& slider = Slider();
    return tween::Value(slider, slider.Value(), TargetValue, _duration,
                        [&slider](float value) { slider.SetValue(value); });
}

}  // namespace game
