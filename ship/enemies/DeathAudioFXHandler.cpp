/*
 * Creates the sound source at the first call, then moves it to the ship and plays it.
 */
#include "ship/enemies/DeathAudioFXHandler.h"

namespace game {

void DeathAudioFXHandler::PlayAudio() {
    if (!_source) _source = _template.Instantiate();
    _source->Object().SetPosition(Object().Position());
    _source->Play();
}

}  // namespace game
