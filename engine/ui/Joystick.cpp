#include "engine/ui/Joystick.h"

namespace engine::ui {

void Joystick::Release() {
    _finger.reset();
    _direction = Vec2(0);
    if (base) base->SetActive(false);
}

void Joystick::PointerDown(const Touch& touch) {
    if (_finger) return;
    _finger = touch.finger;
    _origin = Object().ToLocal({touch.position, 0});
    if (base) base->SetLocalPosition({ShownAt(_origin), 0}).SetActive(true);
    Dragged(touch);
}

/// A finger beside the screen holds the stick from there, but it is shown at the nearest place on its element.
Vec2 Joystick::ShownAt(Vec2 origin) const {
    const auto* element = Object().Get<Element>();
    if (!element) return origin;
    const Rect rect = element->LocalRect();
    return glm::clamp(origin, rect.Min(), rect.Max());
}

void Joystick::Dragged(const Touch& touch) {
    if (_finger != touch.finger) return;
    Vec2 pull = (Vec2(Object().ToLocal({touch.position, 0})) - _origin) / radius;
    if (glm::length(pull) > 1) pull = glm::normalize(pull);
    _direction = glm::length(pull) < deadZone ? Vec2(0) : pull;
    if (handle) handle->SetLocalPosition({pull * radius, 0});
}

void Joystick::PointerUp(const Touch& touch) {
    if (_finger == touch.finger) Release();
}

}  // namespace engine::ui
