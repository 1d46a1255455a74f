#pragma once

#include "engine/base/Ref.h"

namespace engine {
class SceneObject;
}
namespace game {
class ContainerCountsList;
class UIEventHandler;
class UpgradeSystemUI;
}  // namespace game

namespace content {

struct UpgradeScreen {
    engine::Ref<game::UpgradeSystemUI> screen;
    /// Takes the HUD's buttons away for a battle.
    engine::Ref<game::UIEventHandler> battleEvents;
    /// Holds the button that opens the screen.
    engine::Ref<engine::SceneObject> opener;
};

/// An element that fills its parent, and shrinks away for the length of a battle.
engine::SceneObject& AddUnlessInBattle(engine::SceneObject& parent, game::UIEventHandler& battleEvents);

/// The upgrade screen, on a canvas of its own, and its button on the HUD. The list of cargo makes way for the
/// view of the ship. The ship and the camera must exist.
UpgradeScreen AddUpgradeScreen(engine::SceneObject& scene, engine::SceneObject& hud, game::ContainerCountsList& cargo);

}  // namespace content
