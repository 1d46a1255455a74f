#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace game {

/// A short-lived effect that hides itself and goes back to its pool when its time is up.
class PooledEffect : public engine::Component {
protected:
    /// Starts the wait afresh.
    void ReturnAfter(float seconds);

private:
    virtual void AddToPool() = 0;
    engine::Routine Return(float seconds);

    engine::RoutineHandle _returnRoutine;
};

/// A puff from a funnel. It lasts as long as its particle system's duration.
class ShipSmokeParticles : public PooledEffect {
public:
    // Designer data
    engine::Ref<engine::ParticleSystem> _particles;

private:
    void Created() override;
    void Enabled() override { ReturnAfter(_disableTime); }
    void AddToPool() override;

    float _disableTime = 0;
};

/// The burst of a shell that has hit.
class ExplosionEffect : public PooledEffect {
public:
    // Designer data
    float _destroyDelay = 0;

    void Play() { ReturnAfter(_destroyDelay); }

private:
    void AddToPool() override;
};

/// An effect that plays a clip.
class AnimatedEffect : public PooledEffect {
public:
    // Designer data
    engine::Ref<engine::Animation> _curAnim;
    float _destroyDelay = 0.4f;

    void PlayAnimation();
};

class EnemyDamagedAnimation : public AnimatedEffect {
    void AddToPool() override;
};

class EnemyDeathAnimation : public AnimatedEffect {
    void AddToPool() override;
};

}  // namespace game
