/*
 * Opens the first haptic device and hands Haptics a function that plays it for as long as a Rumble
 * lives.
 */
#include "engine/platform/Rumble.h"

#include <memory>

#include <SDL.h>

#include "engine/input/Haptics.h"

namespace engine {

Rumble::Rumble() : _hasSubsystem(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (!_hasSubsystem || SDL_NumHaptics() <= 0) return;
    const std::shared_ptr<SDL_Haptic> motor(SDL_HapticOpen(0), SDL_HapticClose);
    if (!motor || SDL_HapticRumbleInit(motor.get()) != 0) return;
    Haptics->rumble = [motor](float strength, float seconds) {
        SDL_HapticRumblePlay(motor.get(), strength, Uint32(seconds * 1000));
    };
}

Rumble::~Rumble() {
    // Cleared before the subsystem quits, because the function shares ownership of the open motor.
    Haptics->rumble = nullptr;
    if (_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace engine
