/*
 * Shows pooled effects at a target through static functions, so callers need no buffer object.
 * Created must have filled a store with its template and parent before the first effect is asked
 * for.
 */
#include "ship/effects/EffectBuffers.h"

namespace game {

using namespace engine;

ShipSmokeParticles& SmokeBuffer::SpawnSmoke(const SceneObject& target) {
    ShipSmokeParticles& puff = _puffs->ShowAt(target.Position(), NO_ROTATION);
    const Vec3 funnel = EulerAngles(target.Rotation());
    // The puff keeps its own x angle, mirrors the target's y angle and takes over its z: a target
    // at y 30, z 5 gives -30 and 5.
    puff.Object().SetRotation(Euler(EulerAngles(puff.Object().Rotation()).x, -funnel.y, funnel.z));
    return puff;
}

void ExplosionBuffer::PlayEffect(const SceneObject& target) {
    _explosions->ShowAt(target.Position(), NO_ROTATION).Play();
}

void UnitDamagedAnimationsBuffer::Created() {
    *_hits = {_damagedTemplate, Object()};
    *_deaths = {_deathTemplate, Object()};
}

void UnitDamagedAnimationsBuffer::PlayDamagedAnimation(const SceneObject& target) {
    // Unlike the explosion, this one turns with its target.
    _hits->ShowAt(target.Position(), target.Rotation()).PlayAnimation();
}

void UnitDamagedAnimationsBuffer::PlayDeathAnimation(const SceneObject& target) {
    _deaths->ShowAt(target.Position(), target.Rotation()).PlayAnimation();
}

}  // namespace game
