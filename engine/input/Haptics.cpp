/*
 * Maps each kind of feedback to one fixed pulse of strength and seconds, and does nothing while
 * feedback is off or no callback is set.
 */
#include "engine/input/Haptics.h"

namespace engine {

void HapticMotor::Play(HapticTypes type) const {
    // Calling an empty std::function would throw.
    if (!isOn || !rumble) return;
    switch (type) {
        case HapticTypes::Selection: return rumble(0.2f, 0.01f);
        case HapticTypes::Success: return rumble(0.6f, 0.12f);
        case HapticTypes::Warning: return rumble(0.7f, 0.18f);
        case HapticTypes::Failure: return rumble(1, 0.3f);
        case HapticTypes::LightImpact: return rumble(0.3f, 0.02f);
        case HapticTypes::MediumImpact: return rumble(0.6f, 0.04f);
        case HapticTypes::HeavyImpact: return rumble(1, 0.08f);
    }
}

}  // namespace engine
