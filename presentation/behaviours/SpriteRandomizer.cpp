/*
 * Runs an endless routine that sets a random sprite, waits and repeats; activating it again while
 * it runs changes nothing.
 */
#include "presentation/behaviours/SpriteRandomizer.h"

#include "engine/system/Random.h"

namespace game {

using namespace engine;

void SpriteRandomizer::Activate() {
    if (!_routine.IsRunning() && !_sprites.empty()) _routine = Run(Shuffle());
}

void SpriteRandomizer::Enabled() {
    if (_activateOnEnable) Activate();
}

Routine SpriteRandomizer::Shuffle() {
    while (true) {
        co_await NextFrame();
        _spriteRenderer->sprite = Random->Pick(_sprites);
        // A frequency of 4 waits 0.25 seconds, on top of the wait for the next frame.
        co_await Seconds(1 / _frequency);
    }
}

}  // namespace game
