/*
 * Adds a name text and a background to a world marker, filled in by its override of SetupPointer,
 * while following the anchor stays with the base class.
 */
#pragma once

#include "engine/ui/Text.h"
#include "presentation/markers/WorldUIPointer.h"

namespace game {

class PortNameTarget;

/// A port's name plate.
class PortNameField : public WorldUIPointer {
public:
    // Designer data
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Element> _backgroundRect;

    void SetupPointer(engine::Component& target, engine::Rect screenRect, engine::Camera& mainCamera,
                      engine::SceneObject& playerTransform, float drawDistance, float disableOffset) override;

private:
    // The target given to SetupPointer, under the type that has the name.
    engine::Ref<PortNameTarget> _curTarget;
};

}  // namespace game
