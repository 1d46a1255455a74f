/*
 * Finds what lies under a pixel and carries each finger's touches to the handler it first landed
 * on. DispatchTouches feeds the touches one by one to Dispatch, which keeps a grip per finger from
 * the first contact to the lift. Hit tests and visibility both rely on canvases visiting graphics
 * in drawing order.
 */
#include "engine/ui/Pointer.h"

#include <map>

#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

/// Pixels that a finger may wander before it drags.
constexpr float DRAG_THRESHOLD = 4;
/// Pixels by which a graphic that fills the screen may fall short of its edges, from rounding.
constexpr float SCREEN_EDGE_SLACK = 0.5f;

struct Grip {
    Ref<PointerHandler> handler;
    Vec2 start{0};
    bool isDragging = false;
};

RunLocal<std::map<int, Grip>> grips;

void Dispatch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const Grip grip = (*grips)[touch.finger] = {HandlerAt(touch.position), touch.position};
        if (grip.handler) grip.handler->PointerDown(touch);
        return;
    }

    // A finger without a grip gets an empty one here, so its touches are ignored.
    Grip& grip = (*grips)[touch.finger];
    PointerHandler* handler = grip.handler.Get();
    if (!handler) return;
    if (touch.phase == TouchPhase::Moved && handler->IsActiveAndEnabled()) {
        // At 3 pixels from the start nothing happens; at 5 the handler gets DragBegan and Dragged
        // for the same touch. After that, coming back near the start still drags.
        if (!grip.isDragging && glm::distance(grip.start, touch.position) < DRAG_THRESHOLD) return;
        if (!std::exchange(grip.isDragging, true)) handler->DragBegan(touch);
        handler->Dragged(touch);
    } else if (touch.IsOver()) {
        // The grip is emptied before the handler is called, so DragEnded comes only after a
        // DragBegan.
        if (std::exchange(grip, {}).isDragging) handler->DragEnded(touch);
        handler->PointerUp(touch);
        // Looked up after PointerUp, so a handler that was disabled by then is not clicked.
        if (touch.phase == TouchPhase::Ended && HandlerAt(touch.position) == handler) handler->Clicked(touch);
    }
}

}  // namespace

Graphic* GraphicAt(Vec2 pixel) {
    const Rect screen = Rect::Between(Vec2(0), Screen::Size());
    const bool isOnScreen = screen.Contains(pixel);
    const auto reaches = [&](const Rect& rect) {
        return isOnScreen ? rect.Contains(pixel) : rect.Grown(SCREEN_EDGE_SLACK).Holds(screen);
    };
    Graphic* topmost = nullptr;
    Canvas::VisitGraphics([&](Graphic& graphic, const Inherited& inherited) {
        if (!graphic.blocksTouches || !inherited.blocksTouches || (inherited.clip && !reaches(*inherited.clip))) return;
        // Later graphics are drawn over earlier ones, so the last hit wins and the visit must not
        // stop at the first.
        if (reaches(graphic.Element().ScreenRect())) topmost = &graphic;
    });
    return topmost;
}

// The nearest enabled handler going up from the graphic wins. A graphic with none above it still
// swallows the touch.
PointerHandler* HandlerAt(Vec2 pixel) {
    const Graphic* graphic = GraphicAt(pixel);
    for (const SceneObject* object = graphic ? &graphic->Object() : nullptr; object; object = object->Parent()) {
        auto* handler = object->Get<PointerHandler>();
        if (handler && handler->IsActiveAndEnabled()) return handler;
    }
    return nullptr;
}

void VisitVisibleGraphics(const std::function<void(Graphic&)>& visit) {
    Canvas::VisitGraphics([&](Graphic& graphic, const Inherited& inherited) {
        const Rect rect = graphic.Element().ScreenRect();
        const bool isShown = inherited.alpha * graphic.color.a > 0 && graphic.Object().WorldScale().x != 0;
        if (isShown && rect.Overlaps(inherited.clip.value_or(Rect::Between(Vec2(0), Screen::Size())))) visit(graphic);
    });
}

void DispatchTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (!touch.isFromWheel) Guarded("a touch handler", [&] { Dispatch(touch); });
    }
}

}  // namespace engine::ui
