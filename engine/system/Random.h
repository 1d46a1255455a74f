#pragma once

#include "engine/base/Rng.h"
#include "engine/base/RunLocal.h"

namespace engine {

/// The game's one source of chance, seeded by the engine: `Random->Range(0, 3)`.
inline RunLocal<Rng> Random;

}  // namespace engine
