/*
 * Builds text fields and dropdowns on a common base, a rounded well with a left-aligned label in
 * it. A dropdown also gets a dimmed sheet on the given screen, and AddOption is handed to it to
 * make the buttons that go there.
 */
#include "content/widgets/Fields.h"

namespace content {

using namespace engine;

namespace {

constexpr float FONT_SIZE = 44;

SceneObject& AddWell(SceneObject& parent, std::string name, const Box& box) {
    ui::Image& well = AddBox(parent, std::move(name), box, palette::MIST, 30);
    well.blocksTouches = true;
    return well.Object();
}

ui::Text& AddContents(SceneObject& well, float width) {
    ui::Text& label = AddLabel(well, "", {ui::LEFT, {28, 0}, {width, 70}}, FONT_SIZE);
    label.alignment = ui::LEFT;
    return label;
}

/// One cell of a grid in the middle of the sheet.
ui::Button& AddOption(const ui::Dropdown& dropdown, int index, const std::string& option) {
    constexpr int COLUMNS = 3;
    constexpr Vec2 PITCH{336, 146};
    // Rounds up: 7 options take (7 + 2) / 3 = 3 rows.
    const int rows = (int(dropdown.Options().size()) + COLUMNS - 1) / COLUMNS;
    // Counts cells from the middle of the grid, with rows going down. Of 9 options, index 4 gives
    // (1, -1) + (-1, 1), the centre.
    const Vec2 cell = Vec2(index % COLUMNS, -(index / COLUMNS)) + Vec2(1 - COLUMNS, rows - 1) / 2.f;
    const Color color = index == dropdown.Value() ? palette::GOLD : palette::PAPER;
    ui::Button& button = AddButton(*dropdown.list, "Option " + option, {ui::CENTER, cell * PITCH, {320, 120}}, color);
    AddLabel(*button.face, option, Inset(18), FONT_SIZE);
    return button;
}

}  // namespace

ui::InputField& AddInputField(SceneObject& parent, std::string name, std::string value, const Box& box) {
    SceneObject& well = AddWell(parent, std::move(name), box);
    auto& field = well.Add<ui::InputField>();
    // Leaves 28 free on either side.
    field.label = AddContents(well, box.size.x - 56);
    field.SetValue(std::move(value));
    return field;
}

ui::Dropdown& AddDropdown(SceneObject& parent, const std::string& name, const Box& box, SceneObject& screen) {
    SceneObject& well = AddWell(parent, name, box);
    AddIcon(well, "chevron", {ui::RIGHT_EDGE, {-20, 0}, Vec2(52)});
    well.Add<ui::Button>();
    auto& dropdown = well.Add<ui::Dropdown>();
    // Leaves 28 on the left, then 8 before the chevron, which is 52 wide and 20 from the edge.
    dropdown.caption = AddContents(well, box.size.x - 108);

    ui::Image& sheet = AddDimmer(screen);
    sheet.color.a = 0.9f;
    // A touch on the sheet beside the options closes the list.
    sheet.Object().Add<ui::Button>().OnClick.Add(&dropdown, &ui::Dropdown::Close);
    dropdown.list = sheet.Object();
    dropdown.makeOption = AddOption;
    return dropdown;
}

}  // namespace content
