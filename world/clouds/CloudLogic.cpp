/*
 * Sets the flag before raising the event, so listeners already read it as unlocked.
 */
#include "world/clouds/CloudLogic.h"

namespace game {

void CloudLogic::Unlock() {
    _isUnlocked = true;
    OnUnlocked.Raise();
}

}  // namespace game
