/*
 * Plays a feedback only while the saved haptics setting is on, reading it afresh at each request.
 */
#include "presentation/settings/Haptics.h"

#include "core/save/GameSaver.h"

namespace game {

void ActivateHaptic::Activate(HapticTypes type) {
    if (GameSaver::Save().SettingsData.HapticsEnabled) HapticHandler::ActivateHaptic(type);
}

}  // namespace game
