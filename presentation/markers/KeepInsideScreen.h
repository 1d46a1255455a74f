#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class Element;
}

namespace game {

/// Slides the body of a marker sideways, off its anchor, as far as it takes to keep it whole inside the marker area,
/// so that a name or a button near the edge of the screen is not cut. It belongs within the marker's object.
class KeepInsideScreen : public engine::Component {
public:
    // Designer data
    /// The least room between the body and the edge of the area.
    float _margin = 0;

private:
    void Created() override;
    void AfterFrame() override;

    engine::Ref<engine::ui::Element> _body;
};

}  // namespace game
