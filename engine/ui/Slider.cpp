/*
 * Keeps a value within its range and shows it by stretching the fill; listeners hear only of real
 * changes, after the bar has moved.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    value = std::max(minValue, std::min(value, maxValue));
    const bool hasChanged = std::exchange(_value, value) != value;
    Show();
    if (hasChanged) OnValueChanged.Raise(value);
}

void Slider::Show() const {
    if (fill) fill->SetAnchors(BOTTOM_LEFT, {InverseLerp(minValue, maxValue, _value), 1});
}

}  // namespace engine::ui
