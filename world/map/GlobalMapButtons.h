#pragma once

#include "presentation/screen/AbstractButton.h"

namespace engine::ui {
class InputField;
}

namespace game {

/// Opens the map, or closes it.
class GlobalMapStateButton : public AbstractButton {
public:
    // Designer data
    bool isEnable = false;

private:
    void OnButtonClick() override;
};

/// A tuning control: takes the speed at which a pinch pans the map from a text field.
class GlobalMapCoeffButton : public AbstractButton {
public:
    // Designer data
    engine::Ref<engine::ui::InputField> field;

private:
    void OnButtonClick() override;
};

}  // namespace game
