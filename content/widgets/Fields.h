#pragma once

#include "content/widgets/Widgets.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace content {

engine::ui::InputField& AddInputField(engine::SceneObject& parent, std::string name, std::string value, const Box& box);
/// Its options open on a sheet over all that `screen` holds so far.
engine::ui::Dropdown& AddDropdown(engine::SceneObject& parent, const std::string& name, const Box& box,
                                  engine::SceneObject& screen);

}  // namespace content
