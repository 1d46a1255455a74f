/*
 * Builds dialog screens from nested scene objects. AddElement makes a centred child, AddShape and
 * AddText put an image or a text on such a child, and the titles, paragraphs, icons, buttons and
 * links are presets over those. Callers make a canvas first, then add a backdrop and a panel, and
 * fill the panel from the top down.
 */
#include "clients/dialogs/DialogKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace clients::dialog {

using namespace engine;

namespace {

constexpr float CORNER = 36;
constexpr Color SOFT_INK = Rgb(0x455B71);

// Nests three objects: the button's own, a face inside it and a label inside the face. The label
// is 60 narrower and 30 lower than the face, so a 780 by 140 button has a 720 by 110 label.
LabelledButton AddPressable(SceneObject& parent, std::string name, std::string text, Vec2 size, Color color) {
    SceneObject& object = AddElement(parent, std::move(name), size).Object();
    ui::Image& face = AddShape(object, "Face", size, color);
    face.cornerRadius = CORNER;
    face.blocksTouches = true;
    auto& button = object.Add<ui::Button>();
    // AddButton finds the face again through this to give it a shadow.
    button.face = face.Object();
    return {button, AddText(face.Object(), "Label", std::move(text), size - Vec2(60, 30), 54, WHITE)};
}

}  // namespace

void MakeCanvas(SceneObject& object, int sortingOrder) {
    object.Add<ui::Element>();
    object.Add<ui::Canvas>().sortingOrder = sortingOrder;
}

void AddBackdrop(SceneObject& canvas, Color color) {
    ui::Image& backdrop = AddShape(canvas, "Backdrop", {}, color);
    // Stretch sets the extent, which is why the shape is made with an empty size.
    backdrop.Element().Stretch();
    backdrop.blocksTouches = true;
}

SceneObject& AddPanel(SceneObject& canvas, std::string name) {
    ui::Image& panel = AddShape(canvas, std::move(name), {}, WHITE);
    panel.cornerRadius = 64;
    panel.shadowColor = WithAlpha(BLACK, 0.3f);
    panel.shadowOffset = {0, -14};
    panel.shadowBlur = 36;
    // The stack places the panel's children, overriding the centring that AddElement gives them.
    auto& stack = panel.Object().Add<ui::Stack>();
    stack.direction = ui::Stack::Direction::Column;
    stack.spacing = 34;
    stack.padding = {70, 76};
    return panel.Object();
}

ui::Element& AddElement(SceneObject& parent, std::string name, Vec2 size) {
    return parent.AddChild(std::move(name)).Add<ui::Element>().Place(ui::CENTER, {0, 0}, size);
}

ui::Image& AddShape(SceneObject& parent, std::string name, Vec2 size, Color color) {
    // Each shape gets a child object of its own, so the caller can use the result's Object() as a
    // parent for more pieces.
    auto& image = AddElement(parent, std::move(name), size).Object().Add<ui::Image>();
    image.color = color;
    return image;
}

ui::Text& AddText(SceneObject& parent, std::string name, std::string text, Vec2 size, float fontSize, Color color) {
    auto& label = AddElement(parent, std::move(name), size).Object().Add<ui::Text>();
    label.fontSize = fontSize;
    label.color = color;
    label.SetValue(std::move(text));
    return label;
}

void AddIcon(SceneObject& parent, const std::string& sprite, float size) {
    AddShape(parent, "Icon", Vec2(size), WHITE).sprite = {sprite};
}

ui::Text& AddTitle(SceneObject& parent, std::string text) {
    return AddText(parent, "Title", std::move(text), {CONTENT_WIDTH, 90}, 68, INK);
}

ui::Text& AddParagraph(SceneObject& parent, std::string text, float height) {
    ui::Text& paragraph = AddText(parent, "Paragraph", std::move(text), {CONTENT_WIDTH, height}, 42, SOFT_INK);
    paragraph.wraps = true;
    return paragraph;
}

LabelledButton AddButton(SceneObject& parent, std::string name, std::string text, Color color) {
    const LabelledButton made = AddPressable(parent, std::move(name), std::move(text), {CONTENT_WIDTH, 140}, color);
    auto& face = made.button.face->Require<ui::Image>();
    // The shadow is derived from the button's own colour, so a new colour needs no second one
    // chosen to match.
    face.shadowColor = Shade(color, 0.75f);
    face.shadowOffset = {0, -10};
    return made;
}

// The height must be above 30, which is what the label loses to its margin.
LabelledButton AddLink(SceneObject& parent, std::string name, std::string text, float height) {
    const LabelledButton made = AddPressable(parent, std::move(name), std::move(text), {CONTENT_WIDTH, height}, MIST);
    made.label.fontSize = 40;
    // Replaces the white set by AddPressable, which would hardly show on so pale a face.
    made.label.color = SOFT_INK;
    made.label.wraps = true;
    return made;
}

}  // namespace clients::dialog
