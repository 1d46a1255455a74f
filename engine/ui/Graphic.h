#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Element.h"

namespace engine::ui {

class Painter;

/// What an element shows. Its object needs an Element, added first.
class Graphic : public Component {
public:
    Color color = WHITE;
    /// Whether touches stop here. They go to the nearest PointerHandler at or above the object.
    bool blocksTouches = false;

    ui::Element& Element() const { return Object().Require<ui::Element>(); }
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;
};

/// A sprite, or without one a filled shape: a rectangle, a rounded panel, a pill or a disc.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    /// Keeps its shape, in the middle of the element.
    Sprite sprite;
    /// Limited to half of the shorter side.
    float cornerRadius = 0;
    /// A rim inside the shape's edge.
    float borderWidth = 0;
    Color borderColor = BLACK;
    /// A shadow behind the shape; without blur, the lip under a button.
    Color shadowColor = CLEAR;
    Vec2 shadowOffset{0};
    float shadowBlur = 0;
    /// From the left, from the bottom, or clockwise from the top.
    Fill fill = Fill::None;
    float fillAmount = 1;

    void Paint(Painter& painter, const Rect& rect) const override;
};

}  // namespace engine::ui
