#pragma once

#include <functional>

#include "core/save/SaveGame.h"

/// Short cuts to the late states of the game. Each is worked out from the world that is running, and applied to the
/// save before the next start.
namespace pilot {

using SaveEdit = std::function<void(game::SaveGame&)>;

/// Past the tutorial, with every cloud open.
SaveEdit OpenWorld();
/// Past the tutorial, with the clouds before the crystal gate open and a half-grown ship.
SaveEdit WorldBeforeTheGate();
/// As OpenWorld, with every building at its last level and the largest ship laden with mixed cargo.
SaveEdit FinishedWorld();

}  // namespace pilot
