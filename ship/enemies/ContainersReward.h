#pragma once

namespace game {

enum class ContainerTypes;

struct ContainersReward {
    ContainerTypes Type{};
    int Count = 0;
};

}  // namespace game
