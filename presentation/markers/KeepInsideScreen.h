#pragma once

#include "engine/base/RunLocal.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Element;
}

namespace game {

/// A control of the screen, such as a button or a card, that markers slide off so that no name lies under it.
/// It belongs with the control's element.
class ClearOfMarkers : public engine::Component {
public:
    /// Those that are showing, in screen pixels.
    static std::vector<engine::Rect> ShownRects();

private:
    void Created() override;

    static inline engine::RunLocal<std::vector<engine::Ref<ClearOfMarkers>>> _all;
    engine::Ref<engine::ui::Element> _element;
};

/// Slides the body of a marker off its anchor, as far as it takes to keep it whole inside the marker area and clear
/// of the controls on the screen, so that a name or a button near the edge of the screen is not cut or covered. It
/// belongs within the marker's object.
class KeepInsideScreen : public engine::Component {
public:
    // Designer data
    /// The least room between the body and the edge of the area, or a control.
    float _margin = 0;

private:
    void Created() override;
    void AfterFrame() override;

    engine::Ref<engine::ui::Element> _body;
};

/// Does for a sign in the world, such as a cloud's name and price, what KeepInsideScreen does for a marker: the sign
/// shows only while its place is in the marker area, and then slides off its place as far as it takes to lie whole in
/// the area and clear of the controls on the screen. It belongs on the sign's place, and the sign's canvas is the
/// parent of its body. It leaves the sign as it is while the map is open.
class KeepSignInsideScreen : public engine::Component {
public:
    // Designer data
    /// The panel of the sign.
    engine::Ref<engine::ui::Element> _body;
    /// The least room between the body and the edge of the area, or a control, in the units of the marker area.
    float _margin = 0;

private:
    void AfterFrame() override;
    /// Moves the body this far off its place, in the units of its canvas.
    void Slide(engine::Vec2 shift);

    engine::Vec2 _shift{0};
};

}  // namespace game
