#pragma once

#include <functional>

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Gets a touch that lands on a graphic at or below its object, and keeps it until the finger lifts.
class PointerHandler : public Component {
public:
    virtual void PointerDown(const Touch&) {}
    /// Once the finger has gone a few pixels.
    virtual void DragBegan(const Touch&) {}
    virtual void Dragged(const Touch&) {}
    virtual void DragEnded(const Touch&) {}
    /// Also when the touch is cancelled, or the handler has been disabled since.
    virtual void PointerUp(const Touch&) {}
    /// After PointerUp, when the finger was lifted over the same handler.
    virtual void Clicked(const Touch&) {}
};

/// The topmost graphic that stops a touch at this pixel, or null. A pixel beside the screen, as in the bars of a
/// window wider than its picture, lands only on a graphic that covers the whole screen: to a finger the whole window
/// is the screen, but nothing smaller can be pressed where it is not drawn.
Graphic* GraphicAt(Vec2 pixel);
/// The handler that a touch at this pixel would go to, or null.
PointerHandler* HandlerAt(Vec2 pixel);
/// Visits the graphics that can be seen on the screen, in the order they are drawn.
void VisitVisibleGraphics(const std::function<void(Graphic&)>& visit);
/// The engine's step.
void DispatchTouches();

}  // namespace engine::ui
