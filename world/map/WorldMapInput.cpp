/*
 * Reads touches in each frame and raises the events that move the map. Drag steps come from the
 * average movement of all fingers, zoom steps from the change in distance between the first two.
 * Both are rescaled to the reference screen, so a gesture has the same effect at different
 * resolutions.
 */
#include "world/map/WorldMapInput.h"

#include "engine/render/Camera.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"

namespace game {

using namespace engine;

namespace {

void DragAgainst(Vec2 movement) {
    // Compares the squared length, so movements shorter than 0.00001 raise nothing.
    if (glm::dot(movement, movement) >= 1e-10f) WorldMapDragHandler::OnDrag->Raise(-movement);
}

}  // namespace

void WorldMapDragHandler::Frame() {
    if (Input::TouchCount() == 0) return OnEndDrag->Raise();

    Vec2 sum{0};
    for (const Touch& touch : Input::Touches()) sum += touch.delta;
    // Ten pixels on a screen 540 wide count as 20. Fingers that move +10 and -10 cancel out, so an
    // even pinch does not drag.
    DragAgainst(sum / float(Input::TouchCount()) * Vec2(DEFAULT_WIDTH, DEFAULT_HEIGHT) / Screen::Size());
}

void WorldMapDragHandler::Dragged(const Touch& touch) {
    const Vec2 lastPosition = std::exchange(curPosition, touch.position);
    if (Application->isEditor) DragAgainst(curPosition - lastPosition);
}

void WorldMapDragHandler::DragEnded(const Touch&) {
    if (Application->isEditor) OnEndDrag->Raise();
}

void WorldMapZoomInputHandler::Frame() {
    if (Input::TouchCount() < 2) {
        // The exchange makes this fire once per pinch, in the first frame with fewer than two
        // fingers.
        if (std::exchange(isTouched, false)) OnUntouched->Raise();
        return;
    }

    const Touch& firstTouch = Input::Touches()[0];
    const Touch& secondTouch = Input::Touches()[1];
    // Raised once, before the pinch's first OnZoomed, so that listeners know the point when the
    // zoom begins.
    if (!std::exchange(isTouched, true))
        OnTouched->Raise(Camera::Main()->ScreenToGround((firstTouch.position + secondTouch.position) / 2.f));

    // The earlier distance minus the present one: from 400 to 380 pixels gives 20.
    const float closing =
        glm::distance(firstTouch.position - firstTouch.delta, secondTouch.position - secondTouch.delta) -
        glm::distance(firstTouch.position, secondTouch.position);
    if (closing != 0) OnZoomed->Raise(closing * DEFAULT_HEIGHT / Screen::Height());
}

}  // namespace game
