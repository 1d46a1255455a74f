#pragma once

#include <functional>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/ui/Element.h"

namespace engine::ui {

class Graphic;

/// What a graphic takes over from the canvases, groups and masks above it.
struct Inherited {
    bool isOnScreen = true;
    bool isBehindSolids = false;
    bool blocksTouches = true;
    float alpha = 1;
    /// In screen pixels.
    std::optional<Rect> clip;
};

/// The root of a tree of elements, drawn and touched in hierarchy order. Its object needs an Element, added first.
/// A canvas below another only gives its subtree a sorting order of its own.
class Canvas : public Renderer {
public:
    enum class Space {
        /// Over the world, scaled so that `referenceSize` fits the screen. Its object must have no moved parent.
        Screen,
        /// In the XY plane of its object, over everything solid and under the screen canvases.
        World,
    };

    // Designer data
    Space space = Space::Screen;
    Vec2 referenceSize{1080, 2160};
    /// Of a world canvas: solid things in front of it hide it, as they would a mark painted on the ground.
    bool isBehindSolids = false;

    /// Higher is drawn later and touched first.
    int sortingOrder = 0;

    /// Visits the enabled graphics of every canvas in view, in the order they are drawn.
    using Visitor = std::function<void(Graphic&, const Inherited&)>;
    static void VisitGraphics(const Visitor& visit);
    bool IsOnScreen() const;

    Bounds WorldBounds() const override;
    /// Its graphics are painted after the world, in the canvases' own order.
    bool IsDrawnByCamera() const override { return false; }
    void Draw(DrawList&) const override {}

private:
    void Enabled() override;
    void Disabled() override;
    void FitScreen();
};

/// Fades everything at and below its object, and can let touches pass through it.
class Group : public Component {
public:
    float alpha = 1;
    bool blocksTouches = true;
};

/// Cuts everything below its element off at the element's edges.
class Mask : public Component {};

}  // namespace engine::ui
