#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

class Button : public PointerHandler {
public:
    // Designer data
    /// Presses in under the finger. A child, so that the button's own scale is free for other animations.
    Ref<SceneObject> face;

    bool isInteractable = true;
    Event<> OnClick;
    /// Raised before the OnClick of any button.
    static inline RunLocal<Event<>> OnAnyClick;

private:
    void PointerDown(const Touch&) override;
    void PointerUp(const Touch&) override;
    void Clicked(const Touch&) override;
    void ScaleFace(float scale, Ease ease);

    Tween _press;
};

}  // namespace engine::ui
