#pragma once

#include "core/cargo/Container.h"
#include "core/cargo/ContainersDataList.h"
#include "engine/base/Asset.h"
#include "engine/scene/Pool.h"

namespace game {

/// The idle containers of one kind.
struct ContainersArray {
    engine::Pool<Container> Cotnainers;
};

/// The game's pool of containers.
class ContainersBuffer : public engine::Component {
public:
    // Designer data
    engine::Asset<ContainersDataList> _containersList;

    /// An active container of that kind, or for None of a random one.
    static Container& GetContainer(ContainerTypes type);
    static void AddContainer(Container& container);

private:
    void Created() override;
    static engine::Pool<Container>& IdleOf(ContainerTypes type);

    static inline engine::RunLocal<engine::Asset<ContainersDataList>> _list;
    static inline engine::RunLocal<engine::Ref<engine::SceneObject>> _parent;
    static inline engine::RunLocal<std::array<ContainersArray, CONTAINER_TYPE_COUNT - 1>> _buffer;
};

}  // namespace game
