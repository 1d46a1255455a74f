#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The few pieces that the SDK's own screens are made of. They lie below the game, so they cannot use its widgets.
namespace clients::dialog {

/// Sorting orders, all above the game's screens.
inline constexpr int BANNER_ORDER = 9000, ADVERT_ORDER = 9100, CONSENT_ORDER = 9200;

inline constexpr engine::Color INK = engine::Rgb(0x17324D);
inline constexpr engine::Color SLATE = engine::Rgb(0x7F97AD);
inline constexpr engine::Color MIST = engine::Rgb(0xE9F2F9);
inline constexpr engine::Color GOLD = engine::Rgb(0xFFC933);
inline constexpr engine::Color GREEN = engine::Rgb(0x4CC25A);

/// Of everything inside a panel.
inline constexpr float CONTENT_WIDTH = 780;

struct LabelledButton {
    engine::ui::Button& button;
    engine::ui::Text& label;
};

void MakeCanvas(engine::SceneObject& object, int sortingOrder);
/// Covers the screen and stops every touch.
void AddBackdrop(engine::SceneObject& canvas, engine::Color color);
/// A white card in the middle of the screen, which stacks what is added to it from the top down.
engine::SceneObject& AddPanel(engine::SceneObject& canvas, std::string name);

// Each of these is centred in its parent, unless that stacks it.
engine::ui::Element& AddElement(engine::SceneObject& parent, std::string name, engine::Vec2 size);
engine::ui::Image& AddShape(engine::SceneObject& parent, std::string name, engine::Vec2 size, engine::Color color);
engine::ui::Text& AddText(engine::SceneObject& parent, std::string name, std::string text, engine::Vec2 size,
                          float fontSize, engine::Color color);
void AddIcon(engine::SceneObject& parent, const std::string& sprite, float size);
engine::ui::Text& AddTitle(engine::SceneObject& parent, std::string text);
engine::ui::Text& AddParagraph(engine::SceneObject& parent, std::string text, float height);
LabelledButton AddButton(engine::SceneObject& parent, std::string name, std::string text, engine::Color color);
/// A quiet, pale button for text that leads elsewhere.
LabelledButton AddLink(engine::SceneObject& parent, std::string name, std::string text, float height);

}  // namespace clients::dialog
