#pragma once

#include "engine/ui/Button.h"

namespace game {

/// Base of the components that answer a click of the button on their object, while they are enabled.
class AbstractButton : public engine::Component {
protected:
    void Created() override { btn = Object().Get<engine::ui::Button>(); }
    void Enabled() override { btn->OnClick.Add(this, &AbstractButton::OnButtonClick); }
    void Disabled() override { btn->OnClick.Remove(this, &AbstractButton::OnButtonClick); }
    virtual void OnButtonClick() = 0;

    engine::Ref<engine::ui::Button> btn;
};

}  // namespace game
