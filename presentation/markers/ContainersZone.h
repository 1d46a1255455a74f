#pragma once

#include "core/cargo/ContainerTypes.h"
#include "engine/render/Renderer.h"

namespace game {

struct ContainersDataList;

/// Gives the frame of a trade zone the colour of its cargo.
class ContainersZone : public engine::Component {
public:
    // Designer data
    engine::Asset<ContainersDataList> _containersData;
    engine::Ref<engine::MeshRenderer> _sprite;

    void ChangeType(ContainerTypes type);
};

}  // namespace game
