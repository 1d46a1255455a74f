#pragma once

#include "content/battle/BattleRows.h"
#include "engine/scene/Component.h"

namespace game {
class BaseUnit;
class SalvoGun;
}  // namespace game

namespace content {

inline constexpr const char* PIRATE_TAG = "Enemy";

enum class Side { Player, Pirates };

struct GunMount {
    /// The gun's reach is measured from here, and it fights for as long as this object is active.
    engine::SceneObject& centre;
    /// The turret stands on this object's origin.
    engine::SceneObject& seat;
};

/// A gun with its turret, its battle trigger and its shells.
game::SalvoGun& AddGun(game::BaseUnit& unit, Side side, const GunRow& row, GunMount mount);

}  // namespace content
