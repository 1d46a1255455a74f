#pragma once

#include "engine/input/Haptics.h"
#include "engine/scene/Component.h"

namespace game {

using HapticTypes = engine::HapticTypes;

/// Plays a feedback whatever the player's setting.
struct HapticHandler {
    static void ActivateHaptic(HapticTypes type) { engine::Haptics->Play(type); }
};

/// Plays a feedback if the player has vibration on.
class ActivateHaptic : public engine::Component {
public:
    // Designer data
    HapticTypes _androidHapticType = HapticTypes::Selection;

    void Activate() { Activate(_androidHapticType); }
    void Activate(HapticTypes type);

private:
    void Created() override { engine::Haptics->isOn = true; }
};

}  // namespace game
