#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// Points of a rectangle, as shares of its size.
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT_EDGE{1, 0.5f};
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};

/// The rectangle of a screen element. Its pivot is the origin of its object, so moving, turning and scaling the
/// object does the same to the element; on a screen canvas the object's world position is in screen pixels.
/// It keeps its distance from its anchors when the parent's rectangle changes.
class Element : public Component {
public:
    /// Pins it to one point of the parent, with the same point of its own as the pivot.
    Element& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent, less a margin on each side.
    Element& Stretch(Vec2 margin = Vec2(0));

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Element& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    Element& SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }
    Element& SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return _size; }
    Element& SetSize(Vec2 size) { return SetSizeDelta(_sizeDelta + size - _size); }
    /// The size beyond the span of the anchors; with one anchor, the size.
    Vec2 SizeDelta() const { return _sizeDelta; }
    Element& SetSizeDelta(Vec2 delta);

    /// Around the pivot, in the object's own space.
    Rect LocalRect() const { return Rect::Between(-_pivot * _size, (1.f - _pivot) * _size); }
    /// In screen pixels, also for an element of a world canvas.
    Rect ScreenRect() const;

    /// Leaves it out of its parent's Stack, as a background or a badge is.
    bool ignoresLayout = false;

private:
    void Enabled() override { TellStack(); }
    void Disabled() override { TellStack(); }
    void Reparented() override;
    Element& Fit();
    void TellStack() const;

    Vec2 _anchorMin = CENTER, _anchorMax = CENTER, _pivot = CENTER;
    Vec2 _sizeDelta{0}, _size{0}, _anchorPoint{0};
    /// The size and pivot that the children were last fitted to.
    Vec4 _fittedShape{0};
};

}  // namespace engine::ui
