/*
 * Pairs a kind of container with the number of them in a reward.
 */
#pragma once

#include "core/cargo/ContainerTypes.h"

namespace game {

struct ContainersReward {
    ContainerTypes Type = ContainerTypes::None;
    int Count = 0;
};

}  // namespace game
