/*
 * Turns presses into a scale animation of the face, and clicks into events while the button is
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) != isInteractable) OnInteractableChanged.Raise(isInteractable);
}

void Button::PointerDown(const Touch&) {
    if (_isInteractable) ScaleFace(0.92f, Ease::OutQuad);
}

void Button::PointerUp(const Touch&) {
    ScaleFace(1, Ease::OutBack);
}

void Button::Clicked(const Touch&) {
    if (!_isInteractable) return;
    OnAnyClick->Raise();
    OnClick.Raise();
}

void Button::ScaleFace(float scale, Ease ease) {
    if (!face) return;
    // Ends the last tween where it stands, so that two never drive the face's scale at once.
    _press.Kill();
    _press = tween::Scale(*face, Vec3(scale), 0.12f).SetEase(ease).SetUnscaled();
}

}  // namespace engine::ui
