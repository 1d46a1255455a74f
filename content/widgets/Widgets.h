#pragma once

#include <string>

#include "content/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

/// The pieces that every screen is made of. Sizes are for a screen of 1080 x 2160. Each function adds a child and
/// returns its main component, whose object takes children in turn.
namespace content {

/// The screen canvases, from the back.
enum ScreenOrder {
    STICK_ORDER = 0,
    MARKER_ORDER = 10,
    MAP_ORDER = 20,
    HUD_ORDER = 30,
    WINDOW_ORDER = 40,
    REWARD_ORDER = 50,
    CURTAIN_ORDER = 60,
    DEVELOPER_ORDER = 100,
    LOADING_ORDER = 500,
};

/// Between the screen's edge and what sits at it.
inline constexpr float MARGIN = 36;
/// Kept free for the advert strip at the bottom.
inline constexpr float BANNER_HEIGHT = 130;

/// Where an element sits: `anchor` is a point of the parent and the same point of the element.
struct Box {
    engine::Vec2 anchor = engine::ui::CENTER;
    engine::Vec2 offset{0};
    engine::Vec2 size{0};
    /// Fills the parent instead, with `offset` as the margin.
    bool fills = false;
};
inline constexpr Box FILL{.fills = true};
constexpr Box Inset(float margin) {
    return {.offset = {margin, margin}, .fills = true};
}
/// In the middle of the parent, or wherever its stack puts it.
constexpr Box Sized(float width, float height) {
    return {.size = {width, height}};
}

engine::SceneObject& AddScreen(engine::SceneObject& parent, std::string name, int order);
/// A canvas in the world that faces the camera. Its units are about those of the screen in the near view.
engine::SceneObject& AddWorldCanvas(engine::SceneObject& parent, std::string name, engine::Vec3 position);
/// One that looks the same, but lies flat, under whatever passes over it. Its parent must be in place already.
engine::SceneObject& AddGroundCanvas(engine::SceneObject& parent, std::string name, engine::Vec3 position);
engine::ui::Element& AddElement(engine::SceneObject& parent, std::string name, const Box& box);

/// A flat shape.
engine::ui::Image& AddBox(engine::SceneObject& parent, std::string name, const Box& box, engine::Color color,
                          float cornerRadius = 0);
/// White and rounded, with a soft shadow.
engine::ui::Image& AddPanel(engine::SceneObject& parent, std::string name, const Box& box, float cornerRadius = 44);
/// Darkens everything behind a window and takes its touches.
engine::ui::Image& AddDimmer(engine::SceneObject& parent);
engine::ui::Image& AddIcon(engine::SceneObject& parent, std::string icon, const Box& box);
/// A rounded track. Returns the bar in it, which fills from the left.
engine::ui::Image& AddBar(engine::SceneObject& parent, std::string name, const Box& box, engine::Color color);

/// Shrinks to fit its box; in a box of no width, it takes the width of its text instead.
engine::ui::Text& AddLabel(engine::SceneObject& parent, std::string text, const Box& box, float fontSize,
                           engine::Color color = palette::INK);
/// For text over the world.
engine::ui::Text& AddOutlinedLabel(engine::SceneObject& parent, std::string text, const Box& box, float fontSize,
                                   engine::Color color = palette::PAPER);

/// Makes an element line up its children and fit itself around them.
engine::ui::Stack& AsRow(engine::SceneObject& element, float spacing, engine::Vec2 padding = engine::Vec2(0));
engine::ui::Stack& AsColumn(engine::SceneObject& element, float spacing, engine::Vec2 padding = engine::Vec2(0));

/// A raised button. What it shows goes below its `face`, which has the Image.
engine::ui::Button& AddButton(engine::SceneObject& parent, std::string name, const Box& box, engine::Color color);
engine::ui::Button& AddTextButton(engine::SceneObject& parent, std::string name, std::string text, const Box& box,
                                  engine::Color color = palette::GREEN);
engine::ui::Button& AddIconButton(engine::SceneObject& parent, std::string name, std::string icon, const Box& box,
                                  engine::Color color = palette::PAPER);
/// The red cross over a panel's top right corner.
engine::ui::Button& AddCloseButton(engine::SceneObject& panel, std::string name);

}  // namespace content
