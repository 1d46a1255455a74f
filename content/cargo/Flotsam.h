#pragma once

#include <optional>

#include "content/tables/Site.h"
#include "core/cargo/ContainerTypes.h"

namespace engine {
class SceneObject;
}

namespace content {

class PartReader;
class Row;
struct PartScene;

/// Cargo adrift, free for any ship that sails through it.
struct FlotsamRow {
    Site site;
    game::ContainerTypes cargo = game::ContainerTypes::Red;
    int count = 1;
    /// Seconds until a container that was taken is back. Without them it is gone for good.
    std::optional<float> respawnSeconds;
};

/// Planks for one container, in a ring of foam. Gives the planks.
engine::SceneObject& AddRaft(engine::SceneObject& parent);

FlotsamRow ReadFlotsam(const Row& row, PartReader& part);
void MakeFlotsam(const PartScene& part, const FlotsamRow& row);

}  // namespace content
