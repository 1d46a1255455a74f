/*
 * Hides the part of the enemy that a hit or its death takes away, then has the shared animations
 * buffer play the matching effect at the root.
 */
#include "ship/effects/EnemyDamagedVFXHandler.h"

#include "ship/effects/EffectBuffers.h"

namespace game {

void EnemyDamagedVFXHandler::PlayDamagedAnimation() {
    _damagedObjects->SetActive(false);
    UnitDamagedAnimationsBuffer::PlayDamagedAnimation(*_root);
}

void EnemyDamagedVFXHandler::PlayDeathAnimation() {
    _modelObject->SetActive(false);
    UnitDamagedAnimationsBuffer::PlayDeathAnimation(*_root);
}

}  // namespace game
