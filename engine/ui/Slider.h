#pragma once

#include "engine/ui/Element.h"

namespace engine::ui {

/// A bar that shows a value by the width of a child element.
class Slider : public Component {
public:
    // Designer data
    /// Stretched over its parent when the value is at its maximum.
    Ref<Element> fill;

    float minValue = 0, maxValue = 1;
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Limited to the range.
    void SetValue(float value);

private:
    void Enabled() override { Show(); }
    void Show() const;

    float _value = 0;
};

}  // namespace engine::ui
