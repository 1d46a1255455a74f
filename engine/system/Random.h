#pragma once

#include <string>

#include "engine/base/Rng.h"
#include "engine/base/RunLocal.h"

namespace engine {

/// The game's one source of chance, seeded by the engine: `Random->Range(0, 3)`.
inline RunLocal<Rng> Random;

/// A random id in the usual 8-4-4-4-12 form, from the system's random source rather than `Random`: no seed repeats
/// it on another installation, and making one leaves the game's chance as it was. Any thread may call it.
std::string NewUuid();

}  // namespace engine
