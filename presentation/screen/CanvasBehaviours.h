#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Fits the element on its object to the part of the screen that no notch hides.
class RenderZone : public engine::Component {
    void Started() override;
};

/// Stacks the canvases at and below its object in hierarchy order.
class CanvasOrderSorter : public engine::Component {
    static constexpr int FIRST_ORDER = 100;

    void Created() override;
};

/// Brings every layout up to date on request.
class CanvasUpdater : public engine::Component {
public:
    void UpdateCanvas();
};

}  // namespace game
