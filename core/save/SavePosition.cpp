/*
 * Stores the save point's own x and z, without its height, and reports the change.
 */
#include "core/save/SavePosition.h"

#include "core/save/GameSaver.h"

namespace game {

void SavePosition::SavePlayerPosition(PlayerUnit&) {
    const engine::Vec3 position = Object().Position();
    GameSaver::Save().LastPosition = {position.x, position.z};
    GameSaver::SaveChanged();
}

}  // namespace game
