#pragma once

#include "engine/scene/Component.h"

namespace game {

class ContainerPlaceholder;

/// Keeps the container in a slot on the render layer that the map's view shows too.
class ContainerLayerChanger : public engine::Component {
public:
    static constexpr int VISIBLE_MASK = 16;
    static constexpr int DEFAULT_MASK = 0;

    // Designer data
    engine::Ref<ContainerPlaceholder> holder;

private:
    void Started() override;
};

}  // namespace game
