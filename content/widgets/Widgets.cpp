/*
 * Makes the basic pieces of the interface by stacking small builders on one another. AddElement
 * places a child by its Box, AddBox puts an image on that, and panels, dimmers, icons, bars and
 * button faces are boxes with further settings. Buttons consist of two objects, an outer one with
 * the Button and a face inside it that is drawn and holds the contents. World canvases share
 * AddCanvasAt and differ in how they are turned towards the view.
 */
#include "content/widgets/Widgets.h"

#include "content/ship/CameraRig.h"
#include "presentation/behaviours/ViewBehaviours.h"

namespace content {

using namespace engine;

namespace {

constexpr float WORLD_CANVAS_SCALE = 0.45f;
constexpr float BUTTON_LIP = 10;
/// Larger than any element, so that its ends are half circles.
constexpr float FULLY_ROUND = 1000;

ui::Stack& AsStack(SceneObject& element, ui::Stack::Direction direction, float spacing, Vec2 padding) {
    return element.Add<ui::Stack>([&](ui::Stack& stack) {
        stack.direction = direction;
        stack.spacing = spacing;
        stack.padding = padding;
    });
}

// A canvas of 400 units measures 400 * 0.45 = 180 in the space of its parent.
ui::Canvas& AddCanvasAt(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& object = AddElement(parent, std::move(name), Sized(400, 400)).Object();
    object.SetLocalPosition(position).SetLocalScale(Vec3(WORLD_CANVAS_SCALE));
    return object.Add<ui::Canvas>([](ui::Canvas& added) { added.space = ui::Canvas::Space::World; });
}

}  // namespace

SceneObject& AddScreen(SceneObject& parent, std::string name, int order) {
    SceneObject& screen = AddElement(parent, std::move(name), FILL).Object();
    // A higher order is drawn in front; ScreenOrder holds the values.
    screen.Add<ui::Canvas>().sortingOrder = order;
    return screen;
}

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& canvas = AddCanvasAt(parent, std::move(name), position).Object();
    canvas.Add<game::AlwaysLookAtCamera>();
    return canvas;
}

SceneObject& AddGroundCanvas(SceneObject& parent, std::string name, Vec3 position) {
    ui::Canvas& canvas = AddCanvasAt(parent, std::move(name), position);
    canvas.isBehindSolids = true;
    // Ground seen at a slant looks shorter by the sine of the tilt, so the canvas is stretched by
    // its inverse: a tilt of 30 degrees would double the height. The tilt must not be 0.
    const Vec3 unforeshortened{1, 1 / std::sin(glm::radians(CAMERA_TILT)), 1};
    // This scale replaces the one from AddCanvasAt, so WORLD_CANVAS_SCALE has to be multiplied in
    // again.
    return canvas.Object().SetRotation(Euler(90, 0, 0)).SetLocalScale(unforeshortened * WORLD_CANVAS_SCALE);
}

ui::Element& AddElement(SceneObject& parent, std::string name, const Box& box) {
    auto& element = parent.AddChild(std::move(name)).Add<ui::Element>();
    // When the box fills its parent, its anchor and size are ignored.
    return box.fills ? element.Stretch(box.offset) : element.Place(box.anchor, box.offset, box.size);
}

ui::Image& AddBox(SceneObject& parent, std::string name, const Box& box, Color color, float cornerRadius) {
    auto& image = AddElement(parent, std::move(name), box).Object().Add<ui::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

ui::Image& AddPanel(SceneObject& parent, std::string name, const Box& box, float cornerRadius) {
    ui::Image& panel = AddBox(parent, std::move(name), box, palette::PAPER, cornerRadius);
    panel.shadowColor = WithAlpha(palette::INK, 0.3f);
    panel.shadowOffset = {0, -8};
    panel.shadowBlur = 12;
    return panel;
}

ui::Image& AddDimmer(SceneObject& parent) {
    // Add it before the window that belongs in front, since it covers what its parent holds so
    // far.
    ui::Image& dimmer = AddBox(parent, "Dimmer", FILL, WithAlpha(palette::INK, 0.6f));
    dimmer.blocksTouches = true;
    return dimmer;
}

ui::Image& AddIcon(SceneObject& parent, std::string icon, const Box& box) {
    ui::Image& image = AddBox(parent, "Icon", box, WHITE);
    image.sprite = {std::move(icon)};
    return image;
}

ui::Image& AddBar(SceneObject& parent, std::string name, const Box& box, Color color) {
    SceneObject& track = AddBox(parent, std::move(name), box, palette::INK, FULLY_ROUND).Object();
    // The inset leaves a border of the track showing round the bar. The caller gets the bar, whose
    // fill it can change; the track is the bar's parent.
    ui::Image& bar = AddBox(track, "Fill", Inset(5), color, FULLY_ROUND);
    bar.fill = ui::Image::Fill::Horizontal;
    return bar;
}

ui::Text& AddLabel(SceneObject& parent, std::string text, const Box& box, float fontSize, Color color) {
    return AddElement(parent, "Label", box).Object().Add<ui::Text>([&](ui::Text& label) {
        label.fontSize = fontSize;
        label.color = color;
        // Boxes that fill their parent have a size of 0 too, so they are ruled out first and keep
        // the usual fit.
        if (!box.fills && box.size.x == 0) label.fit = ui::Text::Fit::Resize;
        label.SetValue(std::move(text));
    });
}

ui::Text& AddOutlinedLabel(SceneObject& parent, std::string text, const Box& box, float fontSize, Color color) {
    ui::Text& label = AddLabel(parent, std::move(text), box, fontSize, color);
    label.outline = 0.1f;
    label.outlineColor = palette::INK;
    return label;
}

ui::Stack& AsRow(SceneObject& element, float spacing, Vec2 padding) {
    return AsStack(element, ui::Stack::Direction::Row, spacing, padding);
}

ui::Stack& AsColumn(SceneObject& element, float spacing, Vec2 padding) {
    return AsStack(element, ui::Stack::Direction::Column, spacing, padding);
}

ui::Button& AddButton(SceneObject& parent, std::string name, const Box& box, Color color) {
    SceneObject& object = AddElement(parent, std::move(name), box).Object();
    ui::Image& face = AddBox(object, "Face", FILL, color, 38);
    face.blocksTouches = true;
    face.shadowColor = WithAlpha(Lerp(color, palette::INK, 0.7f), 0.6f);
    // With no blur set here, the shadow shows as a lip below the face and makes the button look
    // raised.
    face.shadowOffset = {0, -BUTTON_LIP};
    auto& button = object.Add<ui::Button>();
    // The button lives on the outer object and is told which child is its face, so the two can be
    // handled apart.
    button.face = face.Object();
    return button;
}

ui::Button& AddTextButton(SceneObject& parent, std::string name, std::string text, const Box& box, Color color) {
    ui::Button& button = AddButton(parent, std::move(name), box, color);
    // Goes on the face, not on the outer object, so that it stays with the face if that moves.
    ui::Text& label = AddOutlinedLabel(*button.face, std::move(text), Inset(20), 56);
    label.outline = 0.07f;
    // A darker shade of the button's own colour replaces the ink outline, and is opaque whatever
    // the alpha of that colour.
    label.outlineColor = WithAlpha(Shade(color, 0.55f), 1);
    return button;
}

ui::Button& AddIconButton(SceneObject& parent, std::string name, std::string icon, const Box& box, Color color) {
    ui::Button& button = AddButton(parent, std::move(name), box, color);
    // The anchors leave 15% free on each side, so the icon scales with the button: on a face of
    // 120 it is 84 across.
    AddIcon(*button.face, std::move(icon), FILL).Element().SetAnchors(Vec2(0.15f), Vec2(0.85f));
    return button;
}

ui::Button& AddCloseButton(SceneObject& panel, std::string name) {
    // The offset pushes the button 24 to the right and 30 up, so it overhangs the panel's corner.
    ui::Button& button =
        AddIconButton(panel, std::move(name), "close", {ui::TOP_RIGHT, {24, 30}, Vec2(120)}, palette::RED);
    button.face->Require<ui::Image>().cornerRadius = FULLY_ROUND;
    // Otherwise a panel that stacks its children would line the button up with its contents.
    button.Object().Require<ui::Element>().ignoresLayout = true;
    return button;
}

}  // namespace content
