/*
 * Tables indexed by the numeric value of a container type, so the entries have to stand in the
 * order of the enum.
 */
#pragma once

#include <array>

#include "core/cargo/ContainerTypes.h"
#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace game {

class Container;

/// The template, icon and colour of each kind of cargo.
struct ContainersDataList {
    template <class T>
    using ByType = std::array<T, CONTAINER_TYPE_COUNT>;

    ByType<engine::Template<Container>> _containers;
    ByType<engine::Sprite> _icons;
    ByType<engine::Color> _colors;
    ByType<engine::Sprite> _timerIcons;

    const engine::Template<Container>& GetContainer(ContainerTypes type) const {
        // A type outside the table makes at() throw std::out_of_range instead of reading past the
        // end; the other two getters do the same.
        return _containers.at(std::size_t(type));
    }
    const engine::Sprite& GetContainerIcon(ContainerTypes type) const { return _icons.at(std::size_t(type)); }
    engine::Color GetContainerColor(ContainerTypes type) const { return _colors.at(std::size_t(type)); }
};

}  // namespace game
