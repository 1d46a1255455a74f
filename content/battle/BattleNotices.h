#pragma once

namespace engine {
class SceneObject;
}

namespace content {

/// A badge for as long as the player is in battle, and a word of comfort after a sinking.
void AddBattleNotices(engine::SceneObject& hud);

}  // namespace content
