/*
 * Scales the volume with speed: at half speed, a _maxVolume of 0.8 gives 0.4.
 */
#include "ship/movement/MoveSoundFX.h"

#include "engine/audio/AudioSource.h"
#include "ship/movement/PlayerMoveController.h"

namespace game {

void MoveSoundFX::AfterFrame() {
    _effectSource->volume = _maxVolume * _moveController->RelativeSpeed();
}

}  // namespace game
