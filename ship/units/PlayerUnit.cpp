/*
 * Narrows the unit's general move controller to the player's kind with a run-time cast.
 */
#include "ship/units/PlayerUnit.h"

#include "ship/movement/PlayerMoveController.h"

namespace game {

engine::Ref<PlayerMoveController> PlayerUnit::PlayerMoveController() const {
    // The qualifier is needed because inside the class the bare name means this method.
    return dynamic_cast<game::PlayerMoveController*>(_moveController.Get());
}

}  // namespace game
