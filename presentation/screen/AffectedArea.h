#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The mark on the water where a shell will land. It grows as the shell flies.
class AffectedArea : public engine::Component {
public:
    // Designer data
    engine::Ref<engine::SceneObject> _zone;
    float _maxSize = 0;
    float _ratio = 0;

    void SetScale(float scale) { _zone->SetLocalScale(engine::Vec3(std::min(_maxSize, _ratio * scale))); }
};

}  // namespace game
