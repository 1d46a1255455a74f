#pragma once

#include <functional>

#include "engine/render/Renderer.h"

namespace content {

/// Moves a model over and over, at no cost while it is out of view. `pose` gets the share of the period gone by.
void MoveWhileSeen(engine::MeshRenderer& model, float periodSeconds,
                   std::function<void(engine::SceneObject&, float)> pose);
/// Swings it to and fro between where it is and that far off.
void SwayWhileSeen(engine::MeshRenderer& model, float periodSeconds, engine::Vec3 reach);
/// Turns it about one of its parent's axes.
void SpinWhileSeen(engine::MeshRenderer& model, float periodSeconds, engine::Vec3 axis);

}  // namespace content
