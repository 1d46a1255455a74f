#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class UpgradeSystemUI;
}

/// What the offers put on the screen.
namespace content {

/// The spawners of the video buttons that follow things in the world.
void AddOfferMarkers(engine::SceneObject& markerScreen);

/// The text and the video button that answer an empty wallet.
void AddNoCoinsPrompts(engine::SceneObject& hud, game::UpgradeSystemUI& upgradeScreen);

/// A video button for each row of the upgrade screen.
void AddFreeUpgrades(game::UpgradeSystemUI& upgradeScreen);

}  // namespace content
