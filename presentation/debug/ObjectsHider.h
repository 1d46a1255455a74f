#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Dropdown.h"

namespace game {

/// A named group of objects that a developer can switch off, to see what they cost.
class ObjectsHider : public engine::Component {
public:
    enum class ContentTypes { Europe, NorthAmerica, SouthAmerica, EU_Ports, EU_Pirates, EU_Clouds };

    // Designer data
    std::vector<engine::Ref<engine::SceneObject>> objectsToHide;
    ContentTypes Type = ContentTypes::Europe;

    /// Inverts the activation of each object.
    void SwitchState();
};

/// Switches the group that is selected in a drop-down.
class DebugObjectsHider : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::ui::Dropdown> resDropdown;

    void SwitchState();

private:
    void Enabled() override;
    void Started() override;

    std::optional<std::vector<engine::Ref<ObjectsHider>>> hiders;
};

}  // namespace game
