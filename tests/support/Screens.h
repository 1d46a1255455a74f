#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace test {

inline bool IsShown(std::string_view name) {
    return engine::SceneObject::Find(name) != nullptr;
}

/// The middle of the active screen element with that name, in pixels. Throws when there is none.
inline engine::Vec2 CenterOf(std::string_view name) {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
    return object->Require<engine::ui::Element>().ScreenRect().Center();
}

/// Every text in view, without markup, in the order drawn.
inline std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    engine::ui::VisitVisibleGraphics([&](engine::ui::Graphic& graphic) {
        const auto* text = dynamic_cast<engine::ui::Text*>(&graphic);
        if (text && !text->PlainValue().empty()) texts.push_back(text->PlainValue());
    });
    return texts;
}

}  // namespace test
