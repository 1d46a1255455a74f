/*
 * Holds three independent helpers for screen anchors, canvas order and layout.
 */
#include "presentation/screen/CanvasBehaviours.h"

#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

void RenderZone::Started() {
    const Rect safeArea = Screen::SafeArea();
    // Anchors are fractions of the screen: with a height of 2000, a safe area from 100 to 1900
    // gives 0.05 to 0.95.
    Object().Require<ui::Element>().SetAnchors(safeArea.Min() / Screen::Size(), safeArea.Max() / Screen::Size());
}

void CanvasOrderSorter::Created() {
    int order = FIRST_ORDER;
    // Inactive canvases are numbered too, so they have their place when shown later. Three
    // canvases get 100, 101 and 102.
    for (const auto& canvas : Object().GetAllInChildren<ui::Canvas>(Search::IncludeInactive)) {
        canvas->sortingOrder = order++;
    }
}

void CanvasUpdater::UpdateCanvas() {
    ui::UpdateLayout();
}

}  // namespace game
