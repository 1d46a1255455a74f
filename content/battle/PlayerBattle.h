#pragma once

namespace engine {
class SceneObject;
}
namespace game {
class PlayerUnit;
}

namespace content {

/// Gives the player's ship, once it has its hull, its hit points, gun, wake and funnel smoke, its wreck, and its way
/// back to a save point. `model` is all that is seen of the ship.
void FitOutForBattle(game::PlayerUnit& ship, engine::SceneObject& model);

}  // namespace content
