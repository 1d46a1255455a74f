#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

class Button : public PointerHandler {
public:
    // Designer data
    /// Presses in under the finger. A child, so that the button's own scale is free for other animations.
    Ref<SceneObject> face;

    Event<> OnClick;
    /// Raised before the OnClick of any button.
    static inline RunLocal<Event<>> OnAnyClick;
    /// For the look of a button that cannot be pressed.
    Event<bool> OnInteractableChanged;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);

private:
    void PointerDown(const Touch&) override;
    void PointerUp(const Touch&) override;
    void Clicked(const Touch&) override;
    void ScaleFace(float scale, Ease ease);

    Tween _press;
    bool _isInteractable = true;
};

}  // namespace engine::ui
