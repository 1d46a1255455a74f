#pragma once

#include "engine/scene/Template.h"

namespace game {
class PlayerUnit;
}

namespace content {

/// The player's ship. The camera rig must be there before it is made.
engine::Template<game::PlayerUnit> PlayerShip();

}  // namespace content
