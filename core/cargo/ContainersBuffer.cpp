/*
 * Shares idle containers through static functions, with one pool for each kind. GetContainer()
 * reuses an idle container or instantiates one from the list, and AddContainer() deactivates it
 * and parks it below the buffer's object. Created() has to run first, as it sets the list and the
 * parent.
 */
#include "core/cargo/ContainersBuffer.h"

#include "engine/system/Random.h"

namespace game {

using namespace engine;

void ContainersBuffer::Created() {
    *_list = _containersList;
    *_parent = Object();
    *_buffer = {};
}

Container& ContainersBuffer::GetContainer(ContainerTypes type) {
    if (!*_list) throw std::logic_error("There is no ContainersBuffer to take a container from");
    // Starting at 1 leaves None out of the draw.
    if (type == ContainerTypes::None) type = ContainerTypes(Random->Range(1, CONTAINER_TYPE_COUNT));

    Container& container =
        IdleOf(type).TakeOr([type]() -> Container& { return (*_list)->GetContainer(type).Instantiate(); });
    container.Object().SetActive(true);
    return container;
}

void ContainersBuffer::AddContainer(Container& container) {
    if (container.ContainerType() == ContainerTypes::None) return;

    container.Object().SetActive(false).SetParent(_parent->Get(), false);
    IdleOf(container.ContainerType()).Put(container);
}

Pool<Container>& ContainersBuffer::IdleOf(ContainerTypes type) {
    // None has no pool, so kinds are shifted by one: Red, 1, is at index 0 and Fuel, 8, at index
    // 7.
    return _buffer->at(std::size_t(type) - 1).Cotnainers;
}

}  // namespace game
