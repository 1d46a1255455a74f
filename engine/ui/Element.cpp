/*
 * Derives an element's size and anchor point from its parent's rectangle and its own anchors,
 * pivot and size delta. The setters go through Fit, which passes a change of shape on to child
 * elements and marks the stacks on its own object and its parent for layout.
 */
#include "engine/ui/Element.h"

#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

Element& Element::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    _anchorMin = _anchorMax = _pivot = anchor;
    _sizeDelta = size;
    return SetAnchoredPosition(offset);
}

Element& Element::Stretch(Vec2 margin) {
    _anchorMin = BOTTOM_LEFT;
    _anchorMax = TOP_RIGHT;
    _pivot = CENTER;
    // A margin of 10 in a parent 100 wide gives a delta of -20, and so a width of 80.
    _sizeDelta = -2.f * margin;
    return SetAnchoredPosition(Vec2(0));
}

Element& Element::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    return Fit();
}

Element& Element::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    return Fit();
}

Element& Element::SetAnchoredPosition(Vec2 position) {
    // Must come first: the position counts from the anchor point, which this brings up to date.
    Fit();
    Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
    return *this;
}

Element& Element::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    return Fit();
}

Rect Element::ScreenRect() const {
    const Rect local = LocalRect();
    const Bounds bounds{{local.Center(), 0}, {local.Size() / 2.f, 0}};
    Mat4 toScreen = Object().WorldMatrix();
    if (const auto* canvas = Object().GetInParents<Canvas>(); canvas && !canvas->IsOnScreen() && Camera::Main()) {
        const Vec3 half(Screen::Size() / 2.f, 0);
        // The projection yields -1 to 1 across the screen. Scaling by half the screen and adding
        // half maps that to pixels: at 1000 wide, -1 becomes 0 and 1 becomes 1000. Elements of
        // screen canvases skip this, as their world matrix is in pixels already.
        toScreen = Pose(half, NO_ROTATION, half) * Camera::Main()->ViewProjection() * toScreen;
    }
    const Bounds seen = bounds.Transformed(toScreen);
    return Rect::Between(seen.center - seen.extents, seen.center + seen.extents);
}

void Element::Reparented() {
    // Fit shifts the object by the difference between the old and the new anchor point, so the
    // position is saved and put back around it.
    const Vec3 position = Object().LocalPosition();
    Fit();
    Object().SetLocalPosition(position);
    TellStack();
}

Element& Element::Fit() {
    const Element* parent = Object().Parent() ? Object().Parent()->Get<Element>() : nullptr;
    const Rect around = parent ? parent->LocalRect() : Rect();
    const Vec2 span = _anchorMax - _anchorMin;
    const Vec2 anchorPoint = around.Min() + around.Size() * (_anchorMin + span * _pivot);
    if (anchorPoint != _anchorPoint)
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(anchorPoint - _anchorPoint, 0));
    _anchorPoint = anchorPoint;
    _size = around.Size() * span + _sizeDelta;

    const Vec4 shape(_size, _pivot);
    // The children's fit depends on nothing else of this element, so an unchanged shape ends the
    // recursion here.
    if (std::exchange(_fittedShape, shape) == shape) return *this;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        if (auto* child = Object().Child(i).Get<Element>()) child->Fit();
    }
    if (auto* stack = Object().Get<Stack>()) stack->MarkDirty();
    TellStack();
    return *this;
}

void Element::TellStack() const {
    if (ignoresLayout || !Object().Parent()) return;
    if (auto* stack = Object().Parent()->Get<Stack>()) stack->MarkDirty();
}

}  // namespace engine::ui
