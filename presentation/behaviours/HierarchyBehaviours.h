#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Moves its object under another parent when it is created.
class ParentChanger : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SceneObject> _targetParent;
    /// Puts it at `_targetPosition` there, instead of leaving it where it is in the world.
    bool _resetPosition = false;
    engine::Vec3 _targetPosition{0};

private:
    void Created() override;
};

/// Puts the active children of its object first, in order of name.
class AlphabetSort : public engine::Component {
public:
    void SortChildren();
};

}  // namespace game
