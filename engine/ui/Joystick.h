#pragma once

#include <optional>

#include "engine/ui/Pointer.h"

namespace engine::ui {

/// A floating stick. It appears under a finger that lands anywhere on its element.
class Joystick : public PointerHandler {
public:
    // Designer data
    /// A child, shown while the stick is held; and its child, which follows the finger. Both are optional.
    Ref<SceneObject> base;
    Ref<SceneObject> handle;
    /// In canvas units: the finger's travel for full deflection.
    float radius = 130;
    /// As a share of the radius.
    float deadZone = 0.06f;

    /// At most 1 long; zero while released.
    Vec2 Direction() const { return _direction; }
    bool IsPressed() const { return _finger.has_value(); }
    /// Lets go as if the finger had lifted. It takes a new touch to steer again.
    void Release();

private:
    void Created() override { Release(); }
    void Disabled() override { Release(); }
    void PointerDown(const Touch& touch) override;
    void Dragged(const Touch& touch) override;
    void PointerUp(const Touch& touch) override;
    Vec2 ShownAt(Vec2 origin) const;

    std::optional<int> _finger;
    Vec2 _origin{0};
    Vec2 _direction{0};
};

}  // namespace engine::ui
