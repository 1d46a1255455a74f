#pragma once

#include "engine/scene/SceneObject.h"

namespace game {
class PlayerTrigger;
class PlayerUnit;
}  // namespace game

namespace content {

/// The saved volume, the music with its borders, and every button's click.
void MakeSoundscape(engine::SceneObject& scene);
/// The town's theme, for as long as the ship is in the near-camera zone on `basin`. `approach` is the wider area
/// around it, which takes in the save point.
void AddHarbourTheme(engine::SceneObject& basin, game::PlayerTrigger& approach);
/// The sounds and vibrations of what happens to the ship. Its hold, wallet, upgrades and health must be there.
void AddShipFeedback(game::PlayerUnit& ship);

}  // namespace content
