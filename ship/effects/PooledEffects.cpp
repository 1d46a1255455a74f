/*
 * Times the effects and hands them back to the buffer they belong to. A subclass starts the wait
 * through ReturnAfter; Return then hides the object and calls that subclass's AddToPool.
 */
#include "ship/effects/PooledEffects.h"

#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "ship/effects/EffectBuffers.h"

namespace game {

using namespace engine;

void PooledEffect::ReturnAfter(float seconds) {
    // Without this, an earlier wait still running would hide the effect before the new time is up.
    _returnRoutine.Cancel();
    _returnRoutine = Run(Return(seconds));
}

Routine PooledEffect::Return(float seconds) {
    co_await Seconds(seconds);
    Object().SetActive(false);
    AddToPool();
}

void ShipSmokeParticles::Created() {
    _disableTime = _particles->duration;
}

void ShipSmokeParticles::AddToPool() {
    SmokeBuffer::AddSmokeToBuffer(*this);
}

void ExplosionEffect::AddToPool() {
    ExplosionBuffer::AddToBuffer(*this);
}

void AnimatedEffect::PlayAnimation() {
    _curAnim->Play();
    ReturnAfter(_destroyDelay);
}

void EnemyDamagedAnimation::AddToPool() {
    UnitDamagedAnimationsBuffer::AddToBuffer(*this);
}

void EnemyDeathAnimation::AddToPool() {
    UnitDamagedAnimationsBuffer::AddToBuffer(*this);
}

}  // namespace game
