#pragma once

#include "content/cargo/ContainerModels.h"
#include "core/cargo/ContainerSpawner.h"
#include "core/cargo/ContainersDataList.h"
#include "core/cargo/ContainersManager.h"

/// Containers and the grids that hold them.
namespace content {

const engine::Asset<game::ContainersDataList>& ContainersData();

/// The pool of containers and the queue of spawners, of which the game has one each.
void AddContainerPool(engine::SceneObject& scene);

/// A slot that stands alone, as a child of `parent`.
game::ContainerPlaceholder& AddSlot(engine::SceneObject& parent, engine::Vec3 position = engine::Vec3(0));

/// Gives a grid that is being built the slots for the largest size (columns, layers, rows) it will ever have.
/// Their footprint is centred on the grid's object.
void LayOutSlots(game::ContainersManager& grid, engine::Int3 size, engine::Int3 largest);

game::ContainersManager& AddContainerGrid(engine::SceneObject& object, engine::Int3 size, engine::Int3 largest);
inline game::ContainersManager& AddContainerGrid(engine::SceneObject& object, engine::Int3 size) {
    return AddContainerGrid(object, size, size);
}

/// The ground (X, Z) that a grid of that size covers.
inline engine::Vec2 GridFootprint(engine::Int3 size) {
    return engine::Flat(engine::Vec3(size) * CONTAINER_SPACING);
}

/// A spawner and its timer, on the grid's object, which refill the whole grid in that many seconds.
game::ContainerSpawner& AddSpawner(game::ContainersManager& grid, game::ContainerTypes type, float refillSeconds);

}  // namespace content
