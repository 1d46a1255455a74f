#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace content {

/// For the shallows and the foam, under every other mark on the water.
const std::shared_ptr<engine::Material>& ShallowsMaterial();
/// For white marks that swell, drift and fade. A vertex's red is its phase, and its alpha its strength.
const std::shared_ptr<engine::Material>& GlintMaterial();

}  // namespace content
